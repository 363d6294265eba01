#include "review/ReviewExhibit.h"

#include "bank/RecordView.h"
#include "shell/AppContext.h"

#include <QWidget>

QString ReviewExhibit::diagramOf(const RecordView &view)
{
    if (!view.isOpen() || view.absolutePosition() < 0)
        return {};
    const QVariant diagram = view.value(QStringLiteral("diagram1"));
    return diagram.isNull() ? QString() : diagram.toString();
}

void ReviewExhibit::follow(AppContext &context, const RecordView &view, QWidget *button)
{
    // No row (an empty list) leaves the last picture name alone.
    if (view.absolutePosition() < 0) {
        button->setVisible(false);
        return;
    }
    context.state().exhibitPath = diagramOf(view);
    button->setVisible(!context.state().exhibitPath.isEmpty());
}

bool ReviewExhibit::open(AppContext &context, const RecordView &view, const QString &screenName)
{
    if (!view.isOpen() || view.absolutePosition() < 0)
        return false;
    context.state().exhibitPath = diagramOf(view);
    ScreenManager &screens = context.screens();
    // Without a viewer in this program the screen stays rather than leave no window.
    if (context.state().exhibitPath.isEmpty() || !screens.isRegistered(viewerName))
        return false;
    screens.show(viewerName);
    screens.hide(screenName);
    return true;
}
