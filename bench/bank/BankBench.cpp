#include "bank/BankConnection.h"
#include "bank/BankSchema.h"
#include "bank/RecordView.h"
#include "bank/SqliteDatabase.h"
#include "support/BenchMain.h"
#include "support/NewBank.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int questionCount = 95;

// A full-size bank: three exams of 95 questions in ten categories, keys with one Yes each.
class BenchBank
{
public:
    BenchBank() : m_fileName(m_dir.filePath(QStringLiteral("drova09.mdb")))
    {
        const std::unique_ptr<SqliteDatabase> bank = NewBank::start(m_fileName);
        SqliteDatabase &db = *bank;
        for (int exam = 1; exam <= 3; ++exam) {
            for (int k = 1; k <= questionCount; ++k) {
                const int id = exam * 1000 + (k - 1) % 10 * 100 + (k - 1) / 10 + 1;
                const QString text =
                    QStringLiteral(
                        "%1, 'Which statement about bridge protocol data units is true? (%1)', "
                        "'They carry the root bridge identifier.', 'They are forwarded by every "
                        "port.',"
                        " 'They are sent only by the root port.', 'They are sent once per "
                        "minute.', "
                        "'Every bridge sends configuration BPDUs on its designated ports; the root "
                        "identifier in them lets all bridges agree on one root.', NULL, "
                        "'single_answer'")
                        .arg(id);
                const QString columns = QStringLiteral(
                    "ID, question, answer1, answer2, answer3, answer4, explanation, diagram1, "
                    "question_type, correctanswer1, correctanswer2, correctanswer3, "
                    "correctanswer4");
                QStringList key{"0", "0", "0", "0"};
                key[k % 4] = QStringLiteral("1");
                db.exec(QStringLiteral("INSERT INTO %1 (%2, catid, cat_desc) VALUES (%3, 0, 0, 0, "
                                       "0, %4, 'Category %4')")
                            .arg(BankSchema::examTable(exam), columns, text)
                            .arg((k - 1) % 10));
                db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3, %4)")
                            .arg(BankSchema::keyTable(exam), columns, text, key.join(u',')));
            }
        }
        for (int c = 0; c < 10; ++c)
            db.exec(QStringLiteral("INSERT INTO cat VALUES (%1, 'Category %2')").arg(c + 1).arg(c));
        db.exec(QStringLiteral("INSERT INTO [Test Information] VALUES ('Practice', 'Tarnwick', "
                               "'2026', 'Three exams.', 'Practice only.', '95')"));
        db.exec(QStringLiteral("COMMIT"));
        refill();
    }

    const QString &fileName() const { return m_fileName; }

    // What an exam leaves behind: a full draw, a peek, category scores and some answers.
    void refill()
    {
        SqliteDatabase db(m_fileName, SqliteDatabase::Mode::ReadWrite);
        db.exec(QStringLiteral("BEGIN"));
        db.exec(QStringLiteral("DELETE FROM tblRandom; DELETE FROM showans; DELETE FROM "
                               "cat_scores;"));
        db.exec(QStringLiteral("INSERT INTO tblRandom SELECT row_number() OVER (ORDER BY "
                               "(ID * 7919) % 9973), ID FROM exam1 ORDER BY (ID * 7919) % 9973"));
        db.exec(QStringLiteral("INSERT INTO showans (id) SELECT min(ID) FROM exam11"));
        db.exec(QStringLiteral("INSERT INTO cat_scores (cat_total, Cat_correct, cat_scores) "
                               "SELECT 10, 7, 70 FROM cat"));
        for (int exam = 1; exam <= 3; ++exam)
            db.exec(
                QStringLiteral("UPDATE exam%1 SET correctanswer2 = 1 WHERE ID % 3 = 0").arg(exam));
        db.exec(QStringLiteral("COMMIT"));
    }

private:
    QTemporaryDir m_dir;
    QString m_fileName;
};

QString forExam(QString text, int exam)
{
    text.replace(QStringLiteral("exam11"), QStringLiteral("@key@"));
    text.replace(QStringLiteral("exam1"), QStringLiteral("exam%1").arg(exam));
    text.replace(QStringLiteral("@key@"), QStringLiteral("exam%1%1").arg(exam));
    return text;
}

const QString examQuery = QStringLiteral(
    "SELECT tblRandom.id, exam1.* FROM exam1 INNER JOIN tblRandom ON tblRandom.ID = exam1.ID ;");
const QString peekQuery =
    QStringLiteral("SELECT exam11.* FROM exam11 INNER JOIN showans ON exam11.ID = showans.id;");
const QString markReset =
    QStringLiteral("UPDATE exam1 SET exam1.correctanswer1 = No,  exam1.correctanswer2 = No,  "
                   "exam1.correctanswer3 = No,  exam1.correctanswer4 = No;");
const QString wrongAnswers = QStringLiteral(
    "SELECT exam1.ID, exam1.correctanswer1,  exam1.correctanswer2, exam1.correctanswer3,  "
    "exam1.correctanswer4, exam1.question,  exam1.answer1, exam1.answer2, exam1.answer3,  "
    "exam1.answer4, exam1.explanation  FROM exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID  "
    "WHERE (([exam1].[id]=[exam11].[id]) AND  ([exam1].[correctanswer1]<>[exam11].[correctanswer1"
    "])  OR ([exam1].[correctanswer2]<>[exam11].[correctanswer2])  OR ([exam1].[correctanswer3]<>["
    "exam11].[correctanswer3])  OR ([exam1].[correctanswer4]<>[exam11].[correctanswer4]));");
const QString categoryTotal = QStringLiteral("Select catid From exam1 WHERE catid=3");
const QString rightInCategory = QStringLiteral(
    "SELECT exam1.catID  FROM exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID  WHERE "
    "(([exam1].[id]=[exam11].[id]) AND  ([exam1].[correctanswer1]=[exam11].[correctanswer1])  and "
    "([exam1].[correctanswer2]=[exam11].[correctanswer2])  and ([exam1].[correctanswer3]=[exam11]."
    "[correctanswer3])  and ([exam1].[correctanswer4]=[exam11].[correctanswer4])) and  "
    "[exam1].[catid]=3");
const QString wrongReview = QStringLiteral(
    "SELECT exam1.ID, exam11.correctanswer1,  exam11.correctanswer2, exam11.correctanswer3,  "
    "exam11.correctanswer4, exam11.question,  exam11.answer1, exam11.answer2, exam11.answer3,  "
    "exam11.answer4, exam11.explanation, exam11.diagram1,  exam1.correctanswer1, "
    "exam1.correctanswer2,  exam1.correctanswer3, exam1.correctanswer4, exam1.cat_desc  FROM "
    "exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID  WHERE (([exam1].[id]=[exam11].[id]) AND  "
    "([exam1].[correctanswer1]<>[exam11].[correctanswer1])  OR ([exam1].[correctanswer2]<>[exam11]"
    ".[correctanswer2])  OR ([exam1].[correctanswer3]<>[exam11].[correctanswer3])  OR ([exam1].["
    "correctanswer4]<>[exam11].[correctanswer4]));");

QString rightAnswers(int exam)
{
    QString text = forExam(wrongAnswers, exam);
    text.replace(QStringLiteral("<>"), QStringLiteral("="));
    text.replace(QStringLiteral(" OR "), QStringLiteral(" and "));
    return text;
}

// The exam screen's bound controls.
struct ExamControls
{
    std::array<QCheckBox, 4> marks;
    std::array<QTextEdit, 5> texts; // question, answer1..4
    QLineEdit id;
    QLineEdit type;
    QLineEdit diagram;

    void bindTo(RecordView &view)
    {
        for (int i = 0; i < 4; ++i) {
            view.bind(&marks[i], QStringLiteral("correctanswer%1").arg(i + 1));
            view.bind(&texts[i + 1], QStringLiteral("answer%1").arg(i + 1));
        }
        view.bind(&texts[0], QStringLiteral("question"));
        view.bind(&id, QStringLiteral("tblrandom.ID"));
        view.bind(&type, QStringLiteral("question_type"));
        view.bind(&diagram, QStringLiteral("diagram1"));
    }
};

void BM_OpenExamViewPresentFirstRow(benchmark::State &state)
{
    BenchBank bank;
    ExamControls controls;
    for (auto _ : state) {
        RecordView view(bank.fileName(), RecordView::Kind::Updatable);
        controls.bindTo(view);
        view.setRecordSource(examQuery);
        view.refresh();
        benchmark::DoNotOptimize(controls.id.text());
    }
    if (controls.id.text().isEmpty())
        state.SkipWithError("the first row was not presented");
}
BENCHMARK(BM_OpenExamViewPresentFirstRow)->Unit(benchmark::kMicrosecond);

// Every statement text and record source of the program once, on a bank in the state an
// exam leaves it: record sources through one view that is re-pointed and refreshed (as the
// score sheet does), statements on one direct connection. Each write is its own commit.
void BM_EveryStatementOnce(benchmark::State &state)
{
    BenchBank bank;
    const QString &file = bank.fileName();
    QStringList sources;
    for (int exam = 1; exam <= 3; ++exam)
        sources << forExam(examQuery, exam) << forExam(peekQuery, exam)
                << forExam(wrongAnswers, exam) << forExam(categoryTotal, exam)
                << forExam(rightInCategory, exam) << rightAnswers(exam)
                << forExam(wrongReview, exam);
    sources << QStringLiteral("Test Information") << QStringLiteral("showans")
            << QStringLiteral("cat") << QStringLiteral("cat_scores") << QStringLiteral("exam11");
    QStringList statements{QStringLiteral("delete * from tblrandom;"),
                           QStringLiteral("delete * from showans;"),
                           QStringLiteral("delete * from cat_scores;")};
    for (int exam = 1; exam <= 3; ++exam)
        statements << forExam(markReset, exam);

    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bank.refill();
        state.ResumeTiming();
        RecordView view(file, RecordView::Kind::Updatable);
        for (const QString &source : std::as_const(sources)) {
            view.setRecordSource(source);
            view.refresh();
            view.moveLast();
            rows += view.recordCount();
        }
        BankConnection connection(file);
        TableView questions = connection.openTable(QStringLiteral("exam1"));
        questions.setIndex(QStringLiteral("primaryKey"));
        questions.seek(QStringLiteral("="), 1101);
        DynasetView drawn = connection.openDynaset(QStringLiteral("tblrandom"));
        drawn.findFirst(QStringLiteral("ID =17"));
        drawn.addNew();
        drawn.setValue(QStringLiteral("sl_no"), 96);
        drawn.setValue(QStringLiteral("ID"), 17);
        drawn.update();
        for (const QString &statement : std::as_const(statements))
            connection.execute(statement);
    }
    state.counters["statements"] = double(sources.size() + statements.size() + 3);
    benchmark::DoNotOptimize(rows);
}
BENCHMARK(BM_EveryStatementOnce)->Unit(benchmark::kMicrosecond);

// The exam screen's "Next": store a changed mark (one commit), present the next question.
void BM_MoveWithOneChangedMark(benchmark::State &state)
{
    BenchBank bank;
    ExamControls controls;
    RecordView view(bank.fileName(), RecordView::Kind::Updatable);
    controls.bindTo(view);
    view.setRecordSource(examQuery);
    view.refresh();
    for (auto _ : state) {
        controls.marks[0].setChecked(!controls.marks[0].isChecked());
        if (view.absolutePosition() == view.recordCount() - 1)
            view.moveFirst();
        else
            view.moveNext();
    }
}
BENCHMARK(BM_MoveWithOneChangedMark)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv, BenchMain::Platform::OffscreenUnlessSet);
}
