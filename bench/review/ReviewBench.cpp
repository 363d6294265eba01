// Figures for docs/PERFORMANCE.md ("Review screens"). The bank lives in a temporary folder
// on the machine's own disk; the review screens only read it.
#include "bank/RecordView.h"
#include "bank/SqliteDatabase.h"
#include "review/ExamReviewBrowser.h"
#include "review/ReviewScreens.h"
#include "review/WrongAnswerReview.h"
#include "shell/AppContext.h"
#include "shell/ShellScreens.h"
#include "support/BenchFolder.h"
#include "support/BenchMain.h"
#include "support/NewBank.h"
#include "support/SilentBoxes.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <type_traits>

namespace {

constexpr int questionCount = 95;

// 95 questions with texts of a real bank's length; every second one answered wrongly.
void makeBank(const QString &path)
{
    const std::unique_ptr<SqliteDatabase> bank = NewBank::start(path);
    SqliteDatabase &db = *bank;
    NewBank::addCategory(db);
    const QString question = QStringLiteral("Refer to the exhibit. ") + QString(200, u'q');
    const QString answer = QString(80, u'a');
    const QString explanation = QString(420, u'e');
    for (const QString &table : {QStringLiteral("exam1"), QStringLiteral("exam11")}) {
        const bool key = table == QStringLiteral("exam11");
        SqliteStatement insert = db.prepare(
            QStringLiteral("INSERT INTO %1 (ID, question, answer1, answer2, answer3, answer4, "
                           "correctanswer1, correctanswer2, correctanswer3, correctanswer4, "
                           "explanation, diagram1, question_type%2) VALUES (?, ?, ?, ?, ?, ?, ?, "
                           "0, 0, 0, ?, ?, ?%3)")
                .arg(table, key ? QString() : QStringLiteral(", catid, cat_desc"),
                     key ? QString() : QStringLiteral(", 0, 'Spanning tree'")));
        for (int i = 0; i < questionCount; ++i) {
            insert.reset();
            insert.bind(1, 1001 + i);
            insert.bind(2, question);
            for (int a = 0; a < 4; ++a)
                insert.bind(3 + a, answer);
            insert.bind(7, key || i % 2 == 0 ? 1 : 0);
            insert.bind(8, explanation);
            insert.bind(9, i % 3 == 0 ? QVariant(QStringLiteral("c4_e1_ring.svg")) : QVariant());
            insert.bind(10, i % 4 == 0 ? QStringLiteral("multiple_answer")
                                       : QStringLiteral("single_answer"));
            insert.step();
        }
    }
    db.exec(QStringLiteral("COMMIT"));
}

// A program context in a folder with the bank, the main window shown.
class Program
{
public:
    Program()
    {
        const EditionSettings edition = EditionSettings::full();
        makeBank(edition.bankFile);
        m_context = std::make_unique<AppContext>(edition, m_boxes);
        registerShellScreens(m_context->screens());
        registerReviewScreens(m_context->screens(), edition);
        m_context->screens().show(QStringLiteral("Form1"));
        m_context->state().currentExam = 1;
    }
    ~Program()
    {
        m_context.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ScreenManager &screens() { return m_context->screens(); }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    BenchFolder m_folder;
    SilentBoxes m_boxes;
    std::unique_ptr<AppContext> m_context;
};

// range(0) = 1 also lets the event loop paint the window (open) or repaint it (move, tick);
// otherwise the event loop runs outside the timing so that posted events do not pile up.
void finish(benchmark::State &state)
{
    if (state.range(0)) {
        QCoreApplication::processEvents();
        return;
    }
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void label(benchmark::State &state, const char *withPaint, const char *without)
{
    state.SetLabel(state.range(0) ? withPaint : without);
}

template <class Review> void openBenchmark(benchmark::State &state, const QString &name)
{
    Program program;
    int rows = 0;
    for (auto _ : state) {
        auto *screen = qobject_cast<Review *>(program.screens().show(name));
        finish(state);
        state.PauseTiming();
        if constexpr (std::is_same_v<Review, WrongAnswerReview>)
            rows = screen->answers()->recordCount();
        else
            rows = screen->questions()->recordCount();
        program.screens().discard(name);
        program.settle();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    label(state, "until painted", "until shown, first question bound");
}

void BM_OpenWrongAnswerReview(benchmark::State &state)
{
    openBenchmark<WrongAnswerReview>(state, QStringLiteral("Form41"));
}
BENCHMARK(BM_OpenWrongAnswerReview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OpenReviewBrowser(benchmark::State &state)
{
    openBenchmark<ExamReviewBrowser>(state, QStringLiteral("Form11"));
}
BENCHMARK(BM_OpenReviewBrowser)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Walks to the end and back again, one move per iteration.
template <class Review> void walk(benchmark::State &state, Review *screen, RecordView *view)
{
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            screen->nextQuestion();
        else
            screen->previousQuestion();
        finish(state);
        const int at = view->absolutePosition();
        if (at == view->recordCount() - 1)
            forward = false;
        else if (at == 0)
            forward = true;
    }
    label(state, "until repainted", "the handler alone");
}

void BM_WrongAnswerMove(benchmark::State &state)
{
    Program program;
    auto *review =
        qobject_cast<WrongAnswerReview *>(program.screens().show(QStringLiteral("Form41")));
    QCoreApplication::processEvents();
    walk(state, review, review->answers());
}
BENCHMARK(BM_WrongAnswerMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReviewBrowserMove(benchmark::State &state)
{
    Program program;
    auto *browser =
        qobject_cast<ExamReviewBrowser *>(program.screens().show(QStringLiteral("Form11")));
    browser->timer()->stop();
    QCoreApplication::processEvents();
    walk(state, browser, browser->questions());
}
BENCHMARK(BM_ReviewBrowserMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReviewBrowserTick(benchmark::State &state)
{
    Program program;
    auto *browser =
        qobject_cast<ExamReviewBrowser *>(program.screens().show(QStringLiteral("Form11")));
    browser->timer()->stop();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        browser->tick();
        finish(state);
    }
    label(state, "until repainted", "the handler alone");
}
BENCHMARK(BM_ReviewBrowserTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv);
}
