// Figures for docs/PERFORMANCE.md ("Answer peek and exhibit viewer"). The bank lives in a
// temporary folder on the machine's own disk, so the peek's statements pay for the real fsync.
#include "bank/RandomSource.h"
#include "bank/SqliteDatabase.h"
#include "exam/ExamScreen.h"
#include "exam/ExamScreens.h"
#include "exam/viewers/ViewerScreens.h"
#include "shell/AppContext.h"
#include "shell/ShellScreens.h"
#include "support/BenchFolder.h"
#include "support/BenchMain.h"
#include "support/NewBank.h"
#include "support/SilentBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

class FirstPickRandom : public RandomSource
{
public:
    void reseedFromClock() override {}
    quint32 bounded(quint32) override { return 0; }
};

// 95 questions in exam 1 and its key, texts of the bank's usual length; question 1 names
// the exhibit.
void makeBank(const QString &path, const QString &exhibit)
{
    const std::unique_ptr<SqliteDatabase> bank = NewBank::start(path);
    SqliteDatabase &db = *bank;
    NewBank::addCategory(db);
    NewBank::addTestInformation(db);
    const QString question = QStringLiteral("Refer to the exhibit. ") + QString(200, u'q');
    const QString explanation = QString(600, u'e');
    for (const QString &table : {QStringLiteral("exam1"), QStringLiteral("exam11")}) {
        SqliteStatement insert = db.prepare(
            QStringLiteral("INSERT INTO %1 (ID, question, answer1, answer2, answer3, answer4, "
                           "correctanswer1, explanation, diagram1, question_type) VALUES (?, "
                           "?, "
                           "'Blocking', 'Listening', 'Learning', 'Forwarding', ?, ?, ?, "
                           "'single_answer')")
                .arg(table));
        for (qint64 id = 1; id <= 95; ++id) {
            insert.reset();
            insert.bind(1, id);
            insert.bind(2, question);
            insert.bind(3, table == QStringLiteral("exam11") ? 1 : 0);
            insert.bind(4, explanation);
            insert.bind(5, id == 1 ? QVariant(exhibit) : QVariant());
            insert.step();
        }
    }
    db.exec(QStringLiteral("UPDATE exam1 SET catid = 1, cat_desc = 'Spanning tree'"));
    db.exec(QStringLiteral("COMMIT"));
}

// An exam screen open on question 1 in a temporary working directory.
class ExamFixture
{
public:
    explicit ExamFixture(const QString &exhibit)
    {
        if (!exhibit.isEmpty())
            QFile::copy(QStringLiteral(TARNWICK_EXHIBITS "/") + exhibit, exhibit);
        m_context.setRandomSource(std::make_unique<FirstPickRandom>());
        makeBank(m_context.bankFile(), exhibit);
        registerShellScreens(m_context.screens());
        registerExamScreens(m_context.screens());
        registerViewerScreens(m_context.screens());
        m_context.state().currentExam = 1;
        m_context.screens().show(ExamScreen::screenName);
        exam()->timer()->stop();
    }
    ~ExamFixture()
    {
        m_context.screens().discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ExamScreen *exam()
    {
        return m_context.screens().instanceAs<ExamScreen>(ExamScreen::screenName);
    }
    void click(const QString &screen, const QString &button)
    {
        Screen *found = m_context.screens().instance(screen);
        found->window()->findChild<QPushButton *>(button)->click();
    }
    bool isVisible(const QString &screen) { return m_context.screens().isVisible(screen); }

private:
    BenchFolder m_folder;
    SilentBoxes m_boxes;
    AppContext m_context{EditionSettings::full(), m_boxes};
};

// "Show Answer Now !" to the peek on screen, then "&Return" to the exam.
void BM_PeekAndReturn(benchmark::State &state)
{
    ExamFixture fixture({});
    for (auto _ : state) {
        fixture.click(ExamScreen::screenName, QStringLiteral("Command1"));
        if (!fixture.isVisible(QStringLiteral("Form5")))
            qFatal("the peek did not open");
        fixture.click(QStringLiteral("Form5"), QStringLiteral("cmdEnd"));
        // The discarded peek is deleted as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_PeekAndReturn)->Unit(benchmark::kMillisecond);

const char *const exhibits[] = {
    "c8_e1_dwrr_queues.svg", // 640 x 300: fits, drawn at its own size
    "c1_e3_qinq.svg",        // 880 x 590: the largest, shrunk into the box
};

// "E x h i b i t" to the picture on screen, then "&Return" to the exam.
void BM_ExhibitAndReturn(benchmark::State &state)
{
    const QString exhibit = QString::fromLatin1(exhibits[state.range(0)]);
    ExamFixture fixture(exhibit);
    for (auto _ : state) {
        fixture.click(ExamScreen::screenName, QStringLiteral("Picture1"));
        if (!fixture.isVisible(QStringLiteral("Form2C")))
            qFatal("the viewer did not open");
        fixture.click(QStringLiteral("Form2C"), QStringLiteral("Command1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetLabel(exhibit.toStdString());
}
BENCHMARK(BM_ExhibitAndReturn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv);
}
