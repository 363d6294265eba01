#pragma once

#include "ScriptedMessageBoxes.h"
#include "TestBank.h"
#include "WorkingFolder.h"
#include "shell/AppContext.h"

#include <QByteArray>
#include <QList>
#include <QPlainTextEdit>
#include <memory>

class QWidget;
class WrongAnswerReview;

// A question bank in a temporary working directory and a program context with the shell,
// scoring and review screens registered, and a stand-in for the exhibit viewer.
class ReviewFixture
{
public:
    explicit ReviewFixture(const EditionSettings &edition = EditionSettings::full(),
                           bool withViewer = true);
    ~ReviewFixture();

    const QString &bankPath() const { return m_bankPath; }
    QString dir() const { return m_folder.path(); }
    AppContext &context() { return *m_context; }
    SharedState &state() { return m_context->state(); }
    ScreenManager &screens() { return m_context->screens(); }
    ScriptedMessageBoxes &boxes() { return m_boxes; }

    void addQuestions(int exam, const QList<TestBank::Question> &questions);
    void setMarks(int exam, qint64 id, const TestBank::Marks &marks);
    // Marks every question of the list as its key says.
    void answerAllRight(int exam, const QList<TestBank::Question> &questions);

    // How often the exhibit viewer stand-in was created and loaded.
    int viewerLoads() const { return m_viewerLoads; }

    QWidget *window(const QString &screen);
    template <class T> T *control(const QString &screen, const QString &name)
    {
        QWidget *w = window(screen);
        return w ? w->findChild<T *>(name) : nullptr;
    }
    // A member of the text2 control array by its index.
    QPlainTextEdit *text2(const QString &screen, int index);

    // A multiple-answer question with the given key, as the wrong-answer tests use them.
    static TestBank::Question question(qint64 id, const TestBank::Marks &key,
                                       const QString &diagram = QString(), int category = 0);

    // The road to the wrong-answer review: the score sheet scores the exam (CurrentExam),
    // then its "View Wrong Answers" is clicked.
    WrongAnswerReview *viewWrongAnswers(int exam);
    // A click on a button of a screen, and the deletions it leaves behind.
    void click(const QString &screen, const QString &button);
    // The ID of the question the review shows.
    static qint64 shownId(WrongAnswerReview *review);
    // The questions from the one shown on, stepping with "Next Question" until it stays.
    QList<qint64> walk(WrongAnswerReview *review);

    // The bank file as it stands on disk, for telling whether anything wrote to it.
    QByteArray bankBytes() const;
    // Runs the deletions the screens' handlers leave behind (closed and discarded screens).
    static void settle();

private:
    WorkingFolder m_folder;
    QString m_bankPath;
    ScriptedMessageBoxes m_boxes;
    std::unique_ptr<AppContext> m_context;
    int m_viewerLoads = 0;
};
