#include "shell/resources/Logo.h"

#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace: the resource initialiser is declared globally.
static void initShellResources()
{
    // The resources live in a static library; naming their initialiser keeps the linker
    // from dropping them.
    Q_INIT_RESOURCE(shell);
}

namespace Logo {

QString resourcePath()
{
    static const bool ready = (initShellResources(), true);
    Q_UNUSED(ready);
    return QStringLiteral(":/shell/logo.svg");
}

QPixmap pixmap(const QSize &size)
{
    QSvgRenderer renderer(resourcePath());
    QPixmap out(size);
    out.fill(Qt::transparent);
    if (!renderer.isValid()) {
        // A missing picture leaves a blank space; no reason to stop the program.
        qWarning("The logo picture %s could not be read.", qPrintable(resourcePath()));
        return out;
    }
    QPainter painter(&out);
    renderer.render(&painter);
    return out;
}

} // namespace Logo
