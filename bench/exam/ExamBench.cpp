// Figures for docs/PERFORMANCE.md ("Exam road"). Every bank lives in a temporary folder on
// the machine's own disk, so commits pay for the real fsync.
#include "bank/BankConnection.h"
#include "bank/RandomSource.h"
#include "bank/RecordView.h"
#include "bank/SqliteDatabase.h"
#include "bank/draw/DrawQuestions.h"
#include "exam/ExamScreen.h"
#include "exam/ExamScreens.h"
#include "shell/AppContext.h"
#include "shell/ConfirmDialog.h"
#include "shell/ShellScreens.h"
#include "support/BenchFolder.h"
#include "support/BenchMain.h"
#include "support/NewBank.h"
#include "support/SilentBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QRandomGenerator>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>

namespace {

class StandInScoreSheet : public Screen
{
public:
    explicit StandInScoreSheet(AppContext &context)
        : Screen(context, QStringLiteral("Form3"), Kind::FullScreen)
    {
    }

protected:
    QWidget *createWindow() override { return new QWidget; }
};

// A bank whose exam 1 holds the given IDs (single-answer questions).
void makeBank(const QString &path, const QList<qint64> &ids)
{
    const std::unique_ptr<SqliteDatabase> bank = NewBank::start(path);
    SqliteDatabase &db = *bank;
    NewBank::addCategory(db);
    NewBank::addTestInformation(db);
    for (const QString &table : {QStringLiteral("exam1"), QStringLiteral("exam11")}) {
        SqliteStatement insert = db.prepare(
            QStringLiteral("INSERT INTO %1 (ID, question, answer1, answer2, answer3, answer4, "
                           "correctanswer1, question_type) VALUES (?, ?, 'Blocking', 'Listening', "
                           "'Learning', 'Forwarding', ?, 'single_answer')")
                .arg(table));
        for (const qint64 id : ids) {
            insert.reset();
            insert.bind(1, id);
            insert.bind(2, QStringLiteral("Which port state forwards frames? (%1)").arg(id));
            insert.bind(3, table == QLatin1String("exam11") ? 1 : 0);
            insert.step();
        }
    }
    db.exec(QStringLiteral("COMMIT"));
}

QList<qint64> spreadIds(int count)
{
    QRandomGenerator generator(95);
    std::set<qint64> ids;
    while (int(ids.size()) < count)
        ids.insert(qint64(qint32(generator.generate())));
    return {ids.begin(), ids.end()};
}

QList<qint64> denseIds(int count)
{
    QList<qint64> ids;
    for (int i = 1; i <= count; ++i)
        ids << i;
    return ids;
}

// The program as the candidate meets it, on a 95-question bank.
struct Program
{
    Program()
    {
        makeBank(QStringLiteral("drova09.mdb"), denseIds(95));
        context.state().currentExam = 1;
        registerShellScreens(context.screens());
        registerExamScreens(context.screens());
        context.screens().registerScreen(QStringLiteral("Form3"), [](AppContext &c) {
            return std::make_unique<StandInScoreSheet>(c);
        });
        context.screens().show(QStringLiteral("Form1"));
        context.screens().show(QStringLiteral("frmSplash"));
        context.screens().show(QStringLiteral("Dialog"));
    }
    ExamScreen *exam() { return context.screens().instanceAs<ExamScreen>(ExamScreen::screenName); }
    // What the score sheet's Exit does before the next exam.
    void backToTheMenu()
    {
        context.screens().discard(ExamScreen::screenName);
        context.state().questionNumber = 0;
        context.screens().show(QStringLiteral("Form1"));
        context.screens().show(QStringLiteral("Dialog"));
        // The event loop runs between two exams; without it posted events pile up.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    BenchFolder folder;
    SilentBoxes boxes;
    AppContext context{EditionSettings::full(), boxes};
};

// range(0) = 1 also lets the event loop paint the new window once.
void BM_DialogOkToFirstQuestion(benchmark::State &state)
{
    Program program;
    auto *dialog = program.context.screens().instanceAs<ConfirmDialog>(QStringLiteral("Dialog"));
    for (auto _ : state) {
        dialog->ok();
        if (state.range(0))
            QCoreApplication::processEvents();
        state.PauseTiming();
        if (program.exam()->questions()->recordCount() != 95)
            state.SkipWithError("the exam opened without its questions");
        program.backToTheMenu();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "until painted" : "until OK returns, first question bound");
}
BENCHMARK(BM_DialogOkToFirstQuestion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawQuestions(benchmark::State &state)
{
    BenchFolder folder;
    const QString bank = QStringLiteral("drova09.mdb");
    makeBank(bank, spreadIds(int(state.range(0))));
    ClockSeededRandom random;
    for (auto _ : state) {
        const auto result = DrawQuestions(bank, 1, 95, random);
        if (result.ids.size() != 95)
            state.SkipWithError("the draw failed");
    }
    state.SetLabel("10,000 rows, IDs over the 32-bit range");
}
BENCHMARK(BM_DrawQuestions)->Arg(10000)->Unit(benchmark::kMillisecond);

// The loop the draw replaces: a random number between the first and the last ID, a seek,
// a find in the drawn rows, a new row on a hit. Bounded in tries, since on this table one
// hit costs some 430,000 tries on average.
void BM_RejectionLoop(benchmark::State &state)
{
    BenchFolder folder;
    const QString bank = QStringLiteral("drova09.mdb");
    makeBank(bank, spreadIds(10000));
    const qint64 maxTries = state.range(0);
    QRandomGenerator generator(2024);
    qint64 tries = 0;
    qint64 hits = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        BankConnection db(bank);
        db.execute(QStringLiteral("delete * from tblrandom;"));
        TableView table = db.openTable(QStringLiteral("exam1"));
        table.setIndex(QStringLiteral("primaryKey"));
        table.moveFirst();
        const qint64 first = table.value(QStringLiteral("ID")).toLongLong();
        table.moveLast();
        const qint64 last = table.value(QStringLiteral("ID")).toLongLong();
        DynasetView drawn = db.openDynaset(QStringLiteral("tblrandom"));
        qint64 added = 0;
        for (qint64 n = 0; n < maxTries && added < 95; ++n) {
            ++tries;
            const double r = generator.generateDouble();
            const qint64 candidate =
                qint64(std::floor(double(last - first + 1) * r + double(first)));
            table.seek(QStringLiteral("="), candidate);
            if (table.noMatch())
                continue;
            if (drawn.findFirst(QStringLiteral("ID =%1").arg(candidate)))
                continue;
            drawn.addNew();
            drawn.setValue(QStringLiteral("sl_no"), added + 1);
            drawn.setValue(QStringLiteral("ID"), candidate);
            drawn.update();
            ++added;
            ++hits;
        }
        seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    // What a whole draw of 95 would take: the expected tries to hit 95 distinct IDs in the
    // 2^32-wide range, at the measured cost of one try.
    double expectedTries = 0;
    for (int k = 0; k < 95; ++k)
        expectedTries += 4294967296.0 / double(10000 - k);
    state.counters["est_seconds_for_95"] =
        expectedTries * seconds / double(std::max<qint64>(tries, 1));
    state.counters["tries"] = benchmark::Counter(double(tries), benchmark::Counter::kAvgIterations);
    state.counters["questions_found"] =
        benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
    state.SetLabel("same table, stopped after a fixed number of tries");
}
BENCHMARK(BM_RejectionLoop)->Arg(10000)->Unit(benchmark::kMillisecond);

// direction: +1 Next, -1 Previous; range(0) = 1 marks an answer before every move, so the
// move also writes it into the bank.
void moveBenchmark(benchmark::State &state, int direction)
{
    Program program;
    program.context.screens().instanceAs<ConfirmDialog>(QStringLiteral("Dialog"))->ok();
    ExamScreen *exam = program.exam();
    exam->timer()->stop();
    const bool mark = state.range(0) == 1;
    auto *check = exam->window()->findChild<QCheckBox *>(QStringLiteral("Check1"));
    SharedState &shared = program.context.state();
    if (direction < 0) {
        while (shared.questionNumber < 95)
            exam->nextQuestion();
    }
    for (auto _ : state) {
        const bool atEnd = direction > 0 ? shared.questionNumber == 95 : shared.questionNumber == 1;
        if (atEnd || mark) {
            state.PauseTiming();
            while (atEnd && shared.questionNumber != (direction > 0 ? 1 : 95))
                direction > 0 ? exam->previousQuestion() : exam->nextQuestion();
            if (mark)
                check->setChecked(!check->isChecked());
            state.ResumeTiming();
        }
        direction > 0 ? exam->nextQuestion() : exam->previousQuestion();
    }
    state.SetLabel(mark ? "after marking an answer (the move stores it)" : "no mark changed");
}

void BM_NextQuestion(benchmark::State &state)
{
    moveBenchmark(state, +1);
}
BENCHMARK(BM_NextQuestion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PreviousQuestion(benchmark::State &state)
{
    moveBenchmark(state, -1);
}
BENCHMARK(BM_PreviousQuestion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv);
}
