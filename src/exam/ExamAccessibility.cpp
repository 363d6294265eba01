#include "exam/ExamAccessibility.h"

#include "bank/RecordView.h"
#include "exam/ExamScreen.h"
#include "shell/AppContext.h"
#include "shell/GuardedSlot.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>

namespace ExamAccessibility {

namespace {

const QString letters = QStringLiteral("ABCD");
const int answerIndexes[4] = {1, 2, 4, 5}; // text2 indexes of answers 1..4

void describe(QWidget *window, const QString &objectName, const QString &name,
              const QString &description)
{
    for (QWidget *control : window->findChildren<QWidget *>(objectName)) {
        if (!name.isEmpty())
            control->setAccessibleName(name);
        control->setAccessibleDescription(description);
    }
}

QPlainTextEdit *textBox(QWidget *window, int index)
{
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>(QStringLiteral("text2"))) {
        if (box->property("index").toInt() == index)
            return box;
    }
    return nullptr;
}

// The answer buttons have no caption of their own: their names carry the answer.
void nameAnswers(QWidget *window)
{
    for (int i = 0; i < 4; ++i) {
        const QPlainTextEdit *box = textBox(window, answerIndexes[i]);
        const QString text = box ? box->toPlainText().simplified() : QString();
        const QString name = QStringLiteral("Answer %1: %2").arg(letters[i]).arg(text);
        for (const QString &prefix : {QStringLiteral("Option"), QStringLiteral("Check")}) {
            if (auto *button =
                    window->findChild<QAbstractButton *>(prefix + QString::number(i + 1)))
                button->setAccessibleName(name);
        }
    }
}

struct Description
{
    const char *control;
    const char *name;
    const char *description;
};

// The controls whose caption says too little, or nothing, when read out.
const Description descriptions[] = {
    {"Text1", "Question ID", "The ID of the question shown"},
    {"LblRec_Count", "Question number", "The number of the question shown"},
    {"LblPause", "Pause or restart the timer",
     "Click or press Alt+T to pause the countdown, and again to restart it"},
    {"Picture1", "Exhibit", "Shows the picture that belongs to this question"},
    {"cmdEndExam", "End Exam", "Ends the exam and shows your score"},
    {"Command1", "Show Answer Now", "Shows the correct answer and explanation of this question"},
    {"cmdPrevQ", "Previous Question", "Goes back one question"},
    {"CmdNextQ", "Next Question", "Goes on to the next question"},
    {"chkMarkForReview", "Mark for review",
     "Marks this question to come back to it from the item review"},
    {"cmdItemReview", "Item Review",
     "Lists every question as answered, unanswered or marked, and goes to the one you choose"},
};

} // namespace

void install(ExamScreen &screen, QWidget *window, RecordView *questions)
{
    for (const Description &d : descriptions)
        describe(window, QString::fromLatin1(d.control), QString::fromLatin1(d.name),
                 QString::fromLatin1(d.description));
    if (auto *question = textBox(window, 0)) {
        question->setAccessibleName(QStringLiteral("Question"));
        question->setAccessibleDescription(QStringLiteral("The text of the question shown"));
    }
    for (int i = 0; i < 4; ++i) {
        const QString letter = letters[i];
        if (auto *box = textBox(window, answerIndexes[i])) {
            box->setAccessibleName(QStringLiteral("Answer %1 text").arg(letter));
            box->setAccessibleDescription(QStringLiteral("The text of answer %1").arg(letter));
        }
        const QString keys =
            QStringLiteral("Press %1 or %2 to choose this answer").arg(letter).arg(i + 1);
        describe(window, QStringLiteral("Option%1").arg(i + 1), QString(), keys);
        describe(window, QStringLiteral("Check%1").arg(i + 1), QString(), keys);
    }
    // The keys without an underlined letter to show them.
    if (auto *pause = window->findChild<QWidget *>(QStringLiteral("LblPause")))
        pause->setToolTip(QStringLiteral("Alt+T pauses the timer, and again restarts it"));
    if (auto *best = window->findChild<QWidget *>(QStringLiteral("lblBestChoice")))
        best->setToolTip(QStringLiteral("Keys A to D or 1 to 4 choose answers 1 to 4"));
    nameAnswers(window);
    FailureHandler &failures = screen.context().failures();
    QObject::connect(questions, &RecordView::currentRowChanged, window,
                     GuardedSlot::wrap(failures, window, [window] { nameAnswers(window); }));

    if (auto *clock = window->findChild<QLabel *>(QStringLiteral("lblClock"))) {
        clock->setAccessibleName(QStringLiteral("Time left"));
        clock->setAccessibleDescription(QStringLiteral("The time left to answer"));
        QObject::connect(&screen, &ExamScreen::clockChanged, clock,
                         GuardedSlot::wrap(failures, clock, [clock] {
                             clock->setAccessibleName(
                                 QStringLiteral("Time left: %1").arg(clock->text()));
                         }));
    }
}

} // namespace ExamAccessibility
