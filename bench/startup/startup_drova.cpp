// drova's own start-up, ended as soon as the main window has been shown.
#include "editions/TarnwickMain.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    return runTarnwick(argc, argv, EditionSettings::full(), [](QApplication &app) {
        QTimer::singleShot(0, &app, [&app] { app.exit(0); });
    });
}
