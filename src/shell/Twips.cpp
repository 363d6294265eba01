#include "shell/Twips.h"

#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Twips {

namespace {

double logicalDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchY();
    return 96.0;
}

} // namespace

int toPixels(int twips)
{
    return int(std::lround(twips * logicalDpi() / 1440.0));
}

QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(rect(left, top, width, height));
}

void applyWindowKind(QWidget *window, Screen::Kind kind)
{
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
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QColor packedColor(quint32 bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

} // namespace Twips
