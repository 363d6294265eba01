#pragma once

#include "ScriptedMessageBoxes.h"
#include "TestBank.h"
#include "WorkingFolder.h"
#include "scoring/ScoreSheet.h"
#include "shell/AppContext.h"

#include <QList>
#include <QStringList>
#include <memory>

class QWidget;

// A question bank in a temporary working directory and a program context with the
// main window, the score sheet and stand-ins for the screens around it.
class ScoringFixture
{
public:
    explicit ScoringFixture(const EditionSettings &edition = EditionSettings::full(),
                            int categories = 3);
    ~ScoringFixture();

    const QString &bankPath() const { return m_bankPath; }
    QString dir() const { return m_folder.path(); }
    AppContext &context() { return *m_context; }
    ScriptedMessageBoxes &boxes() { return m_boxes; }

    // Adds questions to an exam and its key; unanswered until marked.
    void addQuestions(int exam, const QList<TestBank::Question> &questions);
    // Marks the question as its key says (right) or leaves every mark No (wrong).
    void answer(int exam, const TestBank::Question &question, bool right);
    // The questions the draw took, in this order (tblRandom).
    void setDrawn(const QList<TestBank::Question> &questions);
    // The first `right` of the questions answered right, the rest left wrong.
    void answerRight(int exam, const QList<TestBank::Question> &questions, int right);

    // The End Exam hand-over: the exam screen hides behind the score sheet.
    ScoreSheet *endExam(int exam, const QString &candidate = QStringLiteral("Alice Moreau"));
    ScoreSheet *sheet();
    QWidget *sheetWindow();
    template <class T> T *control(const QString &name);
    QString labelText(const QString &name);

    // cat_scores as stored, in row order: "total|right|percent" each.
    QStringList categoryScoreRows();
    int rowCount(const QString &table) { return TestBank::rowCount(m_bankPath, table); }

    // The stand-in screens the score sheet moves to; Form41..Form43 optional.
    void registerReviews();

private:
    WorkingFolder m_folder;
    QString m_bankPath;
    ScriptedMessageBoxes m_boxes;
    std::unique_ptr<AppContext> m_context;
};

template <class T> T *ScoringFixture::control(const QString &name)
{
    QWidget *window = sheetWindow();
    return window ? window->findChild<T *>(name) : nullptr;
}
