// Figures for docs/PERFORMANCE.md ("Pools larger than the exam"). The bank lives in a
// temporary folder on the machine's own disk.
#include "bank/RandomSource.h"
#include "bank/SqliteDatabase.h"
#include "bank/draw/DrawQuestions.h"
#include "review/ExamReviewBrowser.h"
#include "review/ReviewScreens.h"
#include "scoring/ScoreExam.h"
#include "bank/RecordView.h"
#include "shell/AppContext.h"
#include "shell/ShellScreens.h"
#include "support/BenchFolder.h"
#include "support/BenchMain.h"
#include "support/NewBank.h"
#include "support/SilentBoxes.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int poolSize = 10000;
constexpr int drawCount = 95;

// exam1 and its key with 10,000 questions of a real bank's length, one in ten with three
// answers, IDs with a gap every hundred as authors leave them.
void makePool(const QString &path)
{
    const std::unique_ptr<SqliteDatabase> bank = NewBank::start(path);
    SqliteDatabase &db = *bank;
    NewBank::addCategory(db);
    // As drova-bank build writes it: the draw reads the IDs through this index.
    db.exec(QStringLiteral("CREATE INDEX [exam1_ids] ON [exam1] (ID)"));
    const QString question = QStringLiteral("Refer to the exhibit. ") + QString(200, u'q');
    const QString answer = QString(80, u'a');
    const QString explanation = QString(420, u'e');
    for (const QString &table : {QStringLiteral("exam1"), QStringLiteral("exam11")}) {
        const bool key = table == QStringLiteral("exam11");
        SqliteStatement insert = db.prepare(
            QStringLiteral("INSERT INTO %1 (ID, question, answer1, answer2, answer3, answer4, "
                           "correctanswer1, correctanswer2, correctanswer3, correctanswer4, "
                           "explanation, diagram1, question_type%2) VALUES (?, ?, ?, ?, ?, ?, ?, "
                           "0, 0, 0, ?, NULL, 'single_answer'%3)")
                .arg(table, key ? QString() : QStringLiteral(", catid, cat_desc"),
                     key ? QString() : QStringLiteral(", 0, 'Spanning tree'")));
        for (int i = 0; i < poolSize; ++i) {
            insert.reset();
            insert.bind(1, 1001 + i + i / 100);
            insert.bind(2, question);
            for (int a = 0; a < 4; ++a)
                insert.bind(3 + a, a == 3 && i % 10 == 0 ? QVariant() : QVariant(answer));
            insert.bind(7, key ? 1 : 0);
            insert.bind(8, explanation);
            insert.step();
        }
    }
    db.exec(QStringLiteral("COMMIT"));
}

void BM_Draw95Of10000(benchmark::State &state)
{
    BenchFolder folder;
    const QString bank = QStringLiteral("pool.mdb");
    makePool(bank);
    ClockSeededRandom random;
    qsizetype drawn = 0;
    for (auto _ : state) {
        const QuestionDraw::Result result = DrawQuestions(bank, 1, drawCount, random);
        if (result.outcome != QuestionDraw::Outcome::Drawn)
            state.SkipWithError("the draw refused");
        drawn = result.ids.size();
    }
    state.counters["drawn"] = double(drawn);
    state.SetLabel("DrawQuestions: read the IDs, shuffle, store 95 rows in tblRandom");
}
BENCHMARK(BM_Draw95Of10000)->Unit(benchmark::kMillisecond);

// The Review menu's browser over the 10,000-question key table, until shown with the
// first question bound; range(0) = 1 also lets the event loop paint it.
void BM_OpenReviewBrowser10000(benchmark::State &state)
{
    BenchFolder folder;
    const EditionSettings edition = EditionSettings::full();
    makePool(edition.bankFile);
    SilentBoxes boxes;
    auto context = std::make_unique<AppContext>(edition, boxes);
    registerShellScreens(context->screens());
    registerReviewScreens(context->screens(), edition);
    context->screens().show(QStringLiteral("Form1"));
    context->state().currentExam = 11;
    int rows = 0;
    for (auto _ : state) {
        auto *browser =
            qobject_cast<ExamReviewBrowser *>(context->screens().show(QStringLiteral("Form11")));
        if (state.range(0))
            QCoreApplication::processEvents();
        state.PauseTiming();
        rows = browser->questions()->recordCount();
        context->screens().discard(QStringLiteral("Form11"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.SetLabel(state.range(0) ? "until painted" : "until shown, first question bound");
    context.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_OpenReviewBrowser10000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// End Exam's scoring over a 10,000-question pool of which 95 were drawn: the wrong answers,
// the score and every section counted over the drawn questions, cat_scores refilled.
void BM_ScoreOver10000Pool(benchmark::State &state)
{
    BenchFolder folder;
    const EditionSettings edition = EditionSettings::full();
    makePool(edition.bankFile);
    ClockSeededRandom random;
    if (DrawQuestions(edition.bankFile, 1, drawCount, random).outcome !=
        QuestionDraw::Outcome::Drawn) {
        state.SkipWithError("the draw refused");
        return;
    }
    SilentBoxes boxes;
    AppContext context(edition, boxes);
    context.state().currentExam = 1;
    context.state().candidateName = QStringLiteral("Bench Candidate");
    int score = -1;
    for (auto _ : state) {
        const ScoreResult result = ScoreExam::run(context);
        score = result.score;
    }
    // Every mark is left unanswered and every key marks answer 1: all 95 drawn are wrong.
    if (score != 0)
        state.SkipWithError("the pool was not scored over the drawn questions");
    state.SetLabel("ScoreExam over 95 drawn of 10,000");
}
BENCHMARK(BM_ScoreOver10000Pool)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv);
}
