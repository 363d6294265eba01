#include "StandInScreen.h"

#include <QWidget>

StandInScreen::StandInScreen(AppContext &context, const QString &name, int *created)
    : Screen(context, name, Kind::FullScreen)
{
    if (created)
        ++*created;
}

QWidget *StandInScreen::createWindow()
{
    return new QWidget;
}
