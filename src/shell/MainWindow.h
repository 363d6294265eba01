#pragma once

#include "shell/Screen.h"

class QAction;
class QMainWindow;
class QMenu;

// Form1: the main window, whose three menus are the only way into an exam,
// a review browser or a help screen.
class MainWindow : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("Form1");
    // The exam history, when the program has one.
    static inline const QString historyScreen = QStringLiteral("ExamHistory");

    explicit MainWindow(AppContext &context);

    // The menu entries' actions, also used by tests.
    void chooseExam(int exam);
    void chooseReview(int exam);
    void chooseHistory();
    void chooseHelp(const QString &screen);
    void askToQuit();

protected:
    QWidget *createWindow() override;
    void closedByFrame() override;

private:
    QAction *addEntry(QMenu *menu, const QString &caption, const QString &name, bool enabled);
    void showIfBuilt(const QString &screen);
};
