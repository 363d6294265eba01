#include "shell/Twips.h"

#include "shell/zoom/ZoomLayout.h"

#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Twips {

namespace {

const char *const placedProperty = "tarnwickTwips";

double currentZoom = 1.0;

double logicalDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchY();
    return 96.0;
}

} // namespace

double zoom()
{
    return currentZoom;
}

void setZoom(double factor)
{
    currentZoom = factor;
}

int toPixels(int twips, double dpi, double zoom)
{
    return int(std::lround(twips * dpi * zoom / 1440.0));
}

int toPixels(int twips)
{
    return toPixels(twips, logicalDpi(), currentZoom);
}

QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(rect(left, top, width, height));
    control->setProperty(placedProperty, QRect(left, top, width, height));
}

QRect placedAt(const QWidget *control)
{
    return control->property(placedProperty).toRect();
}

void applyWindowKind(QWidget *window, Screen::Kind kind)
{
    ZoomLayout::markBuilt(window, currentZoom);
    switch (kind) {
    case Screen::Kind::FullScreen:
        window->setWindowFlags(Qt::Window);
        break;
    case Screen::Kind::FixedDialog:
        window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                               Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window->setFixedSize(window->size());
        break;
    case Screen::Kind::FixedDialogNoTitle:
        window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint |
                               Qt::MSWindowsFixedSizeDialogHint);
        window->setFixedSize(window->size());
        break;
    }
}

QString mapFamily(const QString &family)
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
    };
    return map.value(family, family);
}

QFont font(const QString &family, double points, bool bold)
{
    QFont f;
    // Names in Chinese or Japanese: the mapped families have no such letters, so the set-up's
    // CJK family stands behind each of them.
    f.setFamilies({mapFamily(family), cjkFallbackFamily});
    f.setPointSizeF(points * currentZoom);
    f.setBold(bold);
    return f;
}

QColor packedColor(quint32 bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

} // namespace Twips
