#pragma once

#include "ScriptedMessageBoxes.h"
#include "TestBank.h"
#include "WorkingFolder.h"
#include "shell/AppContext.h"

#include <QWidget>
#include <memory>

class ExamScreen;
class QCheckBox;
class QPlainTextEdit;
class QRadioButton;
class Screen;

// The exam screen under test: a bank of standard questions in a temporary working folder,
// the program's screens around it with a stand-in score sheet that counts how often it was
// created, and scripted boxes. Ticks come only from the tests.
class ExamScreenFixture
{
protected:
    using Marks = TestBank::Marks;

    WorkingFolder m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<AppContext> m_context;
    int m_scoreSheets = 0;

    QString bankPath() const { return m_context->bankFile(); }
    // A new context on a new bank (unless told to keep the one there) with `questions`
    // single-answer questions in every exam table: IDs 1.., 1001.. and 2001.., drawn in
    // ascending order. The main window is shown.
    void start(const EditionSettings &edition, int questions = 95, bool makeNewBank = true);
    void stop();
    // Opens the exam screen on exam 1..3.
    ExamScreen *open(int exam = 1);
    ExamScreen *exam1Screen() const;

    // A control of the exam screen, or of another screen; a missing one ends the test run.
    template <class T> T *control(const QString &name, const Screen *screen = nullptr) const
    {
        auto *found = windowOf(screen)->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QPlainTextEdit *textBox(int index) const; // text2(index)
    QCheckBox *check(int i) const;
    QRadioButton *option(int i) const;
    qint64 shownId() const;
    QString shownNumber() const;
    void click(const QString &name) const;
    Marks storedMarks(qint64 id, int exam = 1) const;

private:
    QWidget *windowOf(const Screen *screen) const;
};
