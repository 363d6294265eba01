// The yardstick: a bare Qt program with a maximised main window and a menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    for (const char *menu : {"&Exam", "&Review", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("&Entry"));
    window.showMaximized();
    QTimer::singleShot(0, &app, [&app] { app.exit(0); });
    return app.exec();
}
