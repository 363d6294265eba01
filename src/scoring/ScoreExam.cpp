#include "scoring/ScoreExam.h"

#include "bank/BankConnection.h"
#include "bank/BankSchema.h"
#include "bank/RecordView.h"
#include "scoring/DrawnQuestions.h"
#include "scoring/ScoreQueries.h"
#include "shell/AppContext.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The row count of a query, through a record view that is re-pointed for each one.
int rowCount(RecordView &view, const QString &source)
{
    view.setRecordSource(source);
    view.refresh();
    return view.recordCount();
}

} // namespace

QString ScoreExam::dateText(const QDate &date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString ScoreExam::timeText(const QTime &time)
{
    // The long format is the one with seconds; its time zone does not belong on the sheet.
    static const QRegularExpression zone(QStringLiteral("\\s*(?<![A-Za-z'])t+(?![A-Za-z'])"));
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(zone);
    return QLocale::system().toString(time, format.trimmed());
}

ScoreResult ScoreExam::run(AppContext &context)
{
    const EditionSettings &edition = context.edition();
    SharedState &state = context.state();
    const QString file = context.bankFile();
    ScoreResult result;

    state.examQuestionCount = edition.examQuestionCount;

    // cat_scores is emptied before any view opens, so the results grid holds only this
    // scoring's rows. Emptying and refilling share one transaction: one commit in all,
    // where a commit per row would cost the sheet a disk flush per category. The views
    // read through connections of their own, which the open write does not block.
    BankConnection bank(file);
    bank.execute(QStringLiteral("BEGIN IMMEDIATE"));
    bank.execute(ScoreQueries::clearCategoryScores());

    const int exam = state.currentExam;
    if (exam < 1 || exam > edition.lastExam) {
        bank.execute(QStringLiteral("COMMIT"));
        return result;
    }
    result.exam = exam;
    result.questionCount = state.examQuestionCount;
    // A table larger than the draw: only the drawn questions were asked, and only they count.
    const bool drawnOnly = DrawnQuestions::onlyDrawnWereAsked(bank, exam, edition.drawCount);
    const auto asked = [drawnOnly, exam](const QString &statement) {
        return drawnOnly ? DrawnQuestions::narrowed(statement, exam) : statement;
    };

    RecordView answers(file, RecordView::Kind::ReadOnly);
    if (edition.scoreByRightAnswers) {
        result.right = rowCount(answers, asked(ScoreQueries::rightAnswers(exam)));
        result.score = ScoreCalculator::scoreFromRight(result.right, result.questionCount);
    } else {
        result.wrong = rowCount(answers, asked(ScoreQueries::wrongAnswers(exam)));
        result.score = ScoreCalculator::scoreFromWrong(result.wrong, result.questionCount);
    }
    answers.close();
    result.scoreText = ScoreCalculator::outOfMaximum(result.score);

    result.candidateName = state.candidateName;
    result.takenAt = QDateTime::currentDateTime();
    result.dateText = dateText(result.takenAt.date());
    result.timeText = timeText(result.takenAt.time());

    result.title = edition.examTitle;
    state.passScore = edition.passScore;
    result.passScore = state.passScore;
    result.passScoreText = ScoreCalculator::outOfMaximum(state.passScore);
    result.verdict = ScoreCalculator::verdict(result.score, state.passScore);

    // Every row of cat is a category, however many there are.
    RecordView categories(file, RecordView::Kind::ReadOnly);
    const int categoryCount = rowCount(categories, BankSchema::categoryTable);
    categories.close();

    RecordView perCategory(file, RecordView::Kind::ReadOnly);
    result.categories.resize(categoryCount);
    for (int i = 0; i < categoryCount; ++i)
        result.categories[i].total =
            rowCount(perCategory, asked(ScoreQueries::categoryTotal(exam, i)));
    for (int i = 0; i < categoryCount; ++i)
        result.categories[i].right =
            rowCount(perCategory, asked(ScoreQueries::categoryRight(exam, i)));
    perCategory.close();

    DynasetView scores = bank.openDynaset(BankSchema::categoryScoreTable);
    for (ScoreResult::Category &category : result.categories) {
        category.percent = ScoreCalculator::wholePercent(category.right, category.total);
        // The third to fifth columns: total, number right (Cat_correct), percentage
        // (cat_scores), each as decimal text.
        scores.addNew();
        scores.setValue(2, QString::number(category.total));
        scores.setValue(3, QString::number(category.right));
        scores.setValue(4, QString::number(category.percent));
        scores.update();
    }
    bank.execute(QStringLiteral("COMMIT"));

    result.scored = true;
    return result;
}
