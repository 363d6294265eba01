// Recording an attempt at End Exam (the attempt built from the score sheet's result and
// the bank, the previous score read, the attempt appended to a history of 1,000) and the
// History screen opening on 1,000 attempts of 10 sections each. Offscreen platform.
#include "StandInScreen.h"
#include "TestBank.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryScreen.h"
#include "history/HistoryScreens.h"
#include "history/HistoryStore.h"
#include "scoring/AttemptFromScore.h"
#include "scoring/ScoreExam.h"
#include "scoring/ScoreSheet.h"
#include "scoring/ScoringScreens.h"
#include "shell/AppContext.h"
#include "shell/ShellScreens.h"
#include "support/BenchMain.h"
#include "support/SilentBoxes.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int historySize = 1000;
constexpr int categories = 10;

QList<ExamAttempt> manyAttempts(int count)
{
    QList<ExamAttempt> attempts;
    const QDateTime start(QDate(2025, 1, 1), QTime(9, 0));
    for (int i = 0; i < count; ++i) {
        ExamAttempt a;
        a.takenAt = start.addSecs(i * 3600);
        a.edition = QStringLiteral("full");
        a.exam = i % 3 + 1;
        a.candidateName = QStringLiteral("Candidate %1").arg(i % 7);
        a.score = 400 + (i * 37) % 600;
        a.passScore = 700;
        a.passed = a.score >= 700;
        a.secondsUsed = 3000 + i;
        a.testName = QStringLiteral("KESP DROVA Practice Exam");
        for (int c = 0; c < categories; ++c)
            a.categories.append({QStringLiteral("Section %1").arg(c), 9 + c % 2, (i + c) % 10});
        attempts.append(a);
    }
    return attempts;
}

// A full-edition bank of 95 questions in 10 categories, 12 answered wrongly, and a history
// of 1,000 attempts in a data folder of its own.
class Program
{
public:
    Program()
    {
        QDir::setCurrent(m_dir.path());
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
        m_bank = QDir(m_dir.path()).filePath(QStringLiteral("drova09.mdb"));
        TestBank::create(m_bank, categories);
        TestBank::addQuestions(m_bank, 1, TestBank::standardQuestions(95, categories));
        TestBank::exec(m_bank,
                       QStringLiteral("UPDATE exam1 SET correctanswer1 = k.correctanswer1, "
                                      "correctanswer2 = k.correctanswer2, correctanswer3 = "
                                      "k.correctanswer3, correctanswer4 = k.correctanswer4 "
                                      "FROM exam11 AS k WHERE k.ID = exam1.ID AND exam1.ID > 12"));
        HistoryStore(HistoryRecorder::defaultPath()).addAll(manyAttempts(historySize));
        m_context = std::make_unique<AppContext>(EditionSettings::full(), m_boxes);
        registerShellScreens(m_context->screens());
        registerScoringScreens(m_context->screens());
        registerHistoryScreens(m_context->screens());
        m_context->screens().registerScreen(QStringLiteral("Form211"), [](AppContext &c) {
            return std::make_unique<StandInScreen>(c, QStringLiteral("Form211"));
        });
        m_context->screens().show(QStringLiteral("Form1"));
        SharedState &shared = m_context->state();
        shared.currentExam = 1;
        shared.candidateName = QStringLiteral("Candidate 3");
        shared.examSecondsUsed = 4321;
    }

    ~Program() { qunsetenv("XDG_DATA_HOME"); }

    AppContext &context() { return *m_context; }
    ScreenManager &screens() { return m_context->screens(); }

    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir m_dir;
    QString m_bank;
    SilentBoxes m_boxes;
    std::unique_ptr<AppContext> m_context;
};

// What recording adds to End Exam: the attempt built (bank names) and kept (previous score
// read, attempt appended). The CPU column is the figure.
void recordAttempt(benchmark::State &state)
{
    Program program;
    installHistoryRecorder(program.context());
    const ScoreResult result = ScoreExam::run(program.context());
    for (auto _ : state) {
        const AttemptRecorder::Outcome outcome = program.context().attemptRecorder().record(
            AttemptFromScore::build(program.context(), result));
        if (!outcome.failure.isEmpty())
            state.SkipWithError(qPrintable(outcome.failure));
        benchmark::DoNotOptimize(outcome.previousScore);
    }
}

// The two halves of recording: the attempt built from the bank, and the history written.
void buildAttempt(benchmark::State &state)
{
    Program program;
    const ScoreResult result = ScoreExam::run(program.context());
    for (auto _ : state)
        benchmark::DoNotOptimize(AttemptFromScore::build(program.context(), result));
}

void writeAttempt(benchmark::State &state)
{
    Program program;
    const ScoreResult result = ScoreExam::run(program.context());
    const ExamAttempt attempt = AttemptFromScore::build(program.context(), result);
    HistoryRecorder recorder(HistoryRecorder::defaultPath());
    for (auto _ : state) {
        const AttemptRecorder::Outcome outcome = recorder.record(attempt);
        if (!outcome.failure.isEmpty())
            state.SkipWithError(qPrintable(outcome.failure));
        benchmark::DoNotOptimize(outcome.previousScore);
    }
}

// End Exam to the score sheet shown, with and without the history, for the difference.
void endExamToScoreSheet(benchmark::State &state)
{
    Program program;
    if (state.range(0) != 0)
        installHistoryRecorder(program.context());
    for (auto _ : state) {
        program.screens().show(ScoreSheet::screenName);
        if (!program.screens().isVisible(ScoreSheet::screenName))
            state.SkipWithError("the score sheet is not shown");
        state.PauseTiming();
        program.screens().discard(ScoreSheet::screenName);
        Program::settle();
        state.ResumeTiming();
    }
}

// The History screen opened on 1,000 attempts: window, table, both charts, first paint.
void openHistoryScreen(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        program.screens().show(HistoryScreen::screenName);
        Program::settle();
        if (!program.screens().isVisible(HistoryScreen::screenName))
            state.SkipWithError("the History screen is not shown");
        state.PauseTiming();
        program.screens().discard(HistoryScreen::screenName);
        Program::settle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(recordAttempt)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(buildAttempt)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(writeAttempt)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(endExamToScoreSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(openHistoryScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv, BenchMain::Platform::OffscreenUnlessSet);
}
