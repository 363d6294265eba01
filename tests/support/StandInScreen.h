#pragma once

#include "shell/Screen.h"

// Stands in for a screen that another part of the program builds: a bare window. Given a
// counter, it counts how often the screen was created.
class StandInScreen : public Screen
{
public:
    StandInScreen(AppContext &context, const QString &name, int *created = nullptr);

protected:
    QWidget *createWindow() override;
};
