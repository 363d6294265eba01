#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QTextObjectInterface>
#include <memory>

class QSvgRenderer;
class QTextCursor;

// Draws exhibit pictures inside a report's text: SVG through QSvgRenderer as vector paths,
// other formats as images. A picture is shown at its own size, shrunk to the text width and
// to a share of the page height when larger.
class ExhibitObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int objectType = QTextFormat::UserObject + 1;

    // Registers a handler owned by the document.
    static ExhibitObject *install(QTextDocument *document);

    // Inserts the picture at the cursor; false (nothing inserted) when it cannot be read.
    bool insert(QTextCursor &cursor, const QString &path, QString *error);

    QSizeF intrinsicSize(QTextDocument *document, int posInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int posInDocument, const QTextFormat &format) override;

private:
    explicit ExhibitObject(QObject *parent) : QObject(parent) {}

    struct Picture
    {
        std::shared_ptr<QSvgRenderer> svg;
        QImage image;
        QSizeF inches; // the picture's own size
    };
    const Picture *picture(const QString &path);

    QHash<QString, Picture> m_pictures;
};
