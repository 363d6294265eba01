/*
 * Draws exhibit pictures inside a report's text. `install` registers the handler with a document's
 * layout. `insert` first checks that the picture loads, then places an object character whose
 * format carries the file path. At layout and paint time, `intrinsicSize` and `drawObject` read
 * that path back and fetch the picture again through `picture`. `picture` caches each loaded file
 * by path, so a file is read once per handler. Sizes are kept in inches and turned into device
 * units only during layout, so the same picture measures correctly on any paint device.
 */
#include "report/ExhibitObject.h"

#include <QAbstractTextDocumentLayout>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The format property that carries the picture's path from `insert` to `intrinsicSize` and
// `drawObject`.
constexpr int pathProperty = QTextFormat::UserProperty + 1;
// A tall picture takes at most this share of a page, so it never needs a page of its own.
constexpr double maxPageShare = 0.6;
// SVG and images without a resolution of their own count 96 pixels to the inch.
constexpr double screenDpi = 96.0;

} // namespace

ExhibitObject *ExhibitObject::install(QTextDocument *document)
{
    auto *handler = new ExhibitObject(document);
    // Ties the object type to this handler, so every character with that type in its format is
    // measured and drawn here. The handler is constructed with the document as its parent.
    document->documentLayout()->registerHandler(objectType, handler);
    return handler;
}

const ExhibitObject::Picture *ExhibitObject::picture(const QString &path)
{
    // Only successful loads are cached; a path that fails is read again on each call.
    auto found = m_pictures.constFind(path);
    if (found != m_pictures.constEnd())
        return &found.value();

    Picture picture;
    QImageReader reader(path);
    const QByteArray format = reader.format();
    // SVG is kept as a renderer so it paints as vector paths at any size, instead of being
    // rasterised once.
    if (format == "svg" || format == "svgz") {
        auto svg = std::make_shared<QSvgRenderer>(path);
        if (!svg->isValid())
            return nullptr;
        picture.svg = svg;
        // A default size of 192 by 96 gives 2 by 1 inches.
        picture.inches = QSizeF(svg->defaultSize()) / screenDpi;
    } else {
        picture.image = reader.read();
        if (picture.image.isNull())
            return nullptr;
        // Dots per metre times 0.0254 gives dots per inch. For example, 11811 dots per metre is
        // about 300 dpi, so an image 600 pixels wide is 2 inches wide.
        const double dpiX =
            picture.image.dotsPerMeterX() > 0 ? picture.image.dotsPerMeterX() * 0.0254 : screenDpi;
        const double dpiY =
            picture.image.dotsPerMeterY() > 0 ? picture.image.dotsPerMeterY() * 0.0254 : screenDpi;
        picture.inches = QSizeF(picture.image.width() / dpiX, picture.image.height() / dpiY);
    }
    // A picture of zero width or height counts as unreadable.
    if (picture.inches.isEmpty())
        return nullptr;
    return &m_pictures.insert(path, picture).value();
}

bool ExhibitObject::insert(QTextCursor &cursor, const QString &path, QString *error)
{
    // If the reader can read the file, the failure came later, from an invalid SVG or an empty
    // size. Otherwise the reader's own error explains it.
    if (!picture(path)) {
        if (error)
            *error = QImageReader(path).canRead() ? QStringLiteral("it could not be drawn")
                                                  : QImageReader(path).errorString();
        return false;
    }
    QTextCharFormat format;
    format.setObjectType(objectType);
    format.setProperty(pathProperty, path);
    // A single U+FFFC character stands for the picture in the text; its format names the handler
    // and the path.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    return true;
}

QSizeF ExhibitObject::intrinsicSize(QTextDocument *document, int, const QTextFormat &format)
{
    const Picture *shown = picture(format.property(pathProperty).toString());
    if (!shown)
        return {};
    // At 600 dpi, a 2 by 1 inch picture is 1200 by 600 device units.
    const QPaintDevice *device = document->documentLayout()->paintDevice();
    const double dpiX = device ? device->logicalDpiX() : screenDpi;
    const double dpiY = device ? device->logicalDpiY() : screenDpi;
    QSizeF size(shown->inches.width() * dpiX, shown->inches.height() * dpiY);

    const QSizeF page = document->pageSize();
    const double width = document->textWidth() > 0 ? document->textWidth() : page.width();
    // For example, with text width 4000 and page height 6000 the room is 3920 by 3600, and a 5000
    // by 2000 picture is scaled to 3920 by 1568. Without a page height, only the width limits the
    // picture.
    QSizeF room(width * 0.98, page.height() > 0 ? page.height() * maxPageShare : size.height());
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    return size;
}

void ExhibitObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                               const QTextFormat &format)
{
    const Picture *shown = picture(format.property(pathProperty).toString());
    // `intrinsicSize` gave an empty size in this case, so nothing is drawn.
    if (!shown)
        return;
    if (shown->svg)
        shown->svg->render(painter, rect);
    else
        painter->drawImage(rect, shown->image);
}
