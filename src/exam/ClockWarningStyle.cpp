#include "exam/ClockWarningStyle.h"

#include "shell/Controls.h"

#include <QAccessible>
#include <QColor>
#include <QLabel>

namespace ClockWarningStyle {

namespace {

struct Look
{
    QColor text;
    QColor background;
};

Look lookOf(TimeWarnings::Level level)
{
    if (level == TimeWarnings::Level::FiveMinutes)
        return {Qt::white, QColor(192, 0, 0)};
    return {Qt::black, QColor(255, 192, 0)};
}

} // namespace

void apply(QLabel *clock, TimeWarnings::Level level)
{
    if (!clock || level == TimeWarnings::Level::None)
        return;
    const Look look = lookOf(level);
    Controls::setTextColour(clock, look.text);
    Controls::setBackground(clock, look.background);
}

void showNotice(QLabel *notice, TimeWarnings::Level level)
{
    if (!notice)
        return;
    if (level == TimeWarnings::Level::None) {
        notice->setVisible(false);
        return;
    }
    const Look look = lookOf(level);
    QFont font = notice->font();
    font.setBold(true);
    notice->setFont(font);
    notice->setFrameShape(QFrame::Box);
    notice->setAlignment(Qt::AlignCenter);
    notice->setText(TimeWarnings::notice(level));
    notice->setAccessibleName(notice->text());
    Controls::setTextColour(notice, look.text);
    Controls::setBackground(notice, look.background);
    notice->setVisible(true);
    // Screen readers announce it; the focus stays where it is.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(notice, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace ClockWarningStyle
