// "&End Exam" to the score sheet shown (the scoring of 95 questions in 10 categories, the
// cat_scores rows, the window and its grids) and "&Exit " to the main window shown (the
// marks cleared, the screens discarded). Run under the offscreen platform.
#include "ScriptedMessageBoxes.h"
#include "StandInScreen.h"
#include "TestBank.h"
#include "scoring/ScoreExam.h"
#include "scoring/ScoreSheet.h"
#include "scoring/ScoringScreens.h"
#include "shell/AppContext.h"
#include "shell/ShellScreens.h"
#include "support/BenchMain.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

// A full-edition bank of 95 questions in 10 categories, with the program around it.
class Program
{
public:
    Program()
    {
        QDir::setCurrent(m_dir.path());
        m_bank = QDir(m_dir.path()).filePath(QStringLiteral("drova09.mdb"));
        TestBank::create(m_bank, 10);
        TestBank::addQuestions(m_bank, 1, TestBank::standardQuestions(95, 10));
        m_context = std::make_unique<AppContext>(EditionSettings::full(), m_boxes);
        registerShellScreens(m_context->screens());
        registerScoringScreens(m_context->screens());
        m_context->screens().registerScreen(QStringLiteral("Form211"), [](AppContext &c) {
            return std::make_unique<StandInScreen>(c, QStringLiteral("Form211"));
        });
        m_context->screens().show(QStringLiteral("Form1"));
    }

    // The state End Exam finds: marks in the bank (12 wrong), the exam screen hidden.
    void examEnded()
    {
        TestBank::exec(m_bank,
                       QStringLiteral("UPDATE exam1 SET correctanswer1 = k.correctanswer1, "
                                      "correctanswer2 = k.correctanswer2, correctanswer3 = "
                                      "k.correctanswer3, correctanswer4 = k.correctanswer4 "
                                      "FROM exam11 AS k WHERE k.ID = exam1.ID AND exam1.ID > 12"));
        SharedState &state = m_context->state();
        state.currentExam = 1;
        state.candidateName = QStringLiteral("Bench Candidate");
        m_context->screens().show(QStringLiteral("Form211"));
        m_context->screens().hide(QStringLiteral("Form211"));
        m_context->screens().hide(QStringLiteral("Form1"));
        settle();
    }

    void showScoreSheet() { m_context->screens().show(ScoreSheet::screenName); }

    AppContext &context() { return *m_context; }

    void clickExit()
    {
        auto *sheet = m_context->screens().instanceAs<ScoreSheet>(ScoreSheet::screenName);
        sheet->window()->findChild<QPushButton *>(QStringLiteral("CmdExit"))->click();
    }

    void dropScoreSheet()
    {
        m_context->screens().discard(ScoreSheet::screenName);
        settle();
    }

    bool mainWindowShown() { return m_context->screens().isVisible(QStringLiteral("Form1")); }
    bool scoreSheetShown() { return m_context->screens().isVisible(ScoreSheet::screenName); }

    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir m_dir;
    QString m_bank;
    ScriptedMessageBoxes m_boxes;
    std::unique_ptr<AppContext> m_context;
};

using Clock = std::chrono::steady_clock;

void endExamToScoreSheet(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        program.examEnded();
        const auto start = Clock::now();
        program.showScoreSheet();
        const auto end = Clock::now();
        if (!program.scoreSheetShown())
            state.SkipWithError("the score sheet is not shown");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        program.dropScoreSheet();
    }
}

// The scoring alone: bank reads, the cat_scores rows, no window.
void scoringOnly(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        program.examEnded();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ScoreExam::run(program.context()));
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void exitToMainWindow(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        program.examEnded();
        program.showScoreSheet();
        Program::settle();
        const auto start = Clock::now();
        program.clickExit();
        const auto end = Clock::now();
        if (!program.mainWindowShown())
            state.SkipWithError("the main window is not shown");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Program::settle();
    }
}

} // namespace

BENCHMARK(endExamToScoreSheet)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(scoringOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(exitToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv, BenchMain::Platform::OffscreenUnlessSet);
}
