// Memory over many exams in one run: after the first exam (fonts, styles and caches warm),
// each further exam should leave nothing behind. Every exam goes the whole road: menu, Test
// Information, "Please Note...", ten answered questions with a peek and an exhibit, End Exam,
// the wrong-answer review and back, Exit. Counters: resident set after the first exam and its
// growth over the following ones (MB).
#include "editions/ProgramScreens.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"
#include "support/BenchFolder.h"
#include "support/BenchMain.h"
#include "support/SilentBoxes.h"
#include "tools/BankSourceReader.h"
#include "tools/BankWriter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

namespace {

// Bytes the program holds on the heap: unlike the resident set, blind to freed memory that
// malloc keeps for reuse.
double heapMegabytes()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

class ExamRoad
{
public:
    explicit ExamRoad(AppContext &context) : m_context(context) {}

    void run()
    {
        m_context.screens().instanceAs<MainWindow>(QStringLiteral("Form1"))->chooseExam(1);
        click(QStringLiteral("frmSplash"), QStringLiteral("Command1"));
        click(QStringLiteral("Dialog"), QStringLiteral("OKButton"));
        const QString exam = QStringLiteral("Form211");
        for (int question = 0; question < 10; ++question) {
            click(exam, QStringLiteral("Option%1").arg(question % 4 + 1), false);
            click(exam, QStringLiteral("Check%1").arg(question % 4 + 1), false);
            if (question == 3) {
                click(exam, QStringLiteral("Command1")); // the answer peek, and back
                click(QStringLiteral("Form5"), QStringLiteral("cmdEnd"));
            }
            if (question == 5 && button(exam, QStringLiteral("Picture1"))->isVisible()) {
                click(exam, QStringLiteral("Picture1")); // the exhibit, and back
                click(QStringLiteral("Form2C"), QStringLiteral("Command1"));
            }
            click(exam, QStringLiteral("CmdNextQ"));
        }
        click(exam, QStringLiteral("cmdEndExam"));
        click(QStringLiteral("Form3"), QStringLiteral("CmdAnswers"));
        click(QStringLiteral("Form41"), QStringLiteral("cmdNextQ"), false);
        click(QStringLiteral("Form41"), QStringLiteral("cmdScoreRep"));
        click(QStringLiteral("Form3"), QStringLiteral("CmdExit"));
        // Windows and discarded screens go by deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    QAbstractButton *button(const QString &screen, const QString &name)
    {
        Screen *instance = m_context.screens().instance(screen);
        if (!instance || !instance->window())
            qFatal("screen %s is not open", qPrintable(screen));
        auto *found = instance->window()->findChild<QAbstractButton *>(name);
        if (!found)
            qFatal("no %s on %s", qPrintable(name), qPrintable(screen));
        return found;
    }
    void click(const QString &screen, const QString &name, bool mustBeVisible = true)
    {
        QAbstractButton *found = button(screen, name);
        if (found->isVisible())
            found->click();
        else if (mustBeVisible)
            qFatal("%s on %s is hidden", qPrintable(name), qPrintable(screen));
        // Paint what the candidate would now see, as the event loop between clicks does.
        QCoreApplication::processEvents();
    }

    AppContext &m_context;
};

void ExamsInOneRun(benchmark::State &state)
{
    BenchFolder folder;
    BankSourceReader reader(QStringLiteral(BANK_SOURCE_DIR));
    const BankSource source = reader.read();
    if (!reader.errors().isEmpty())
        qFatal("the full bank's sources have errors");
    const EditionSettings edition = EditionSettings::full();
    BankWriter::write(source, edition.bankFile);

    SilentBoxes boxes;
    AppContext context(edition, boxes);
    registerProgramScreens(context.screens(), context.edition());
    context.screens().show(QStringLiteral("Form1"));
    ExamRoad road(context);
    const int further = int(state.range(0));
    double first = 0;
    double last = 0;
    double firstHeap = 0;
    double lastHeap = 0;
    qint64 firstSqlite = 0;
    qint64 lastSqlite = 0;
    for (auto _ : state) {
        road.run();
        first = residentMegabytes();
        firstHeap = heapMegabytes();
        firstSqlite = sqlite3_memory_used();
        for (int exam = 0; exam < further; ++exam) {
            road.run();
            if (qEnvironmentVariableIsSet("DIAG_EACH"))
                qInfo("%d %.2f %.2f", exam, residentMegabytes(), heapMegabytes());
        }
        last = residentMegabytes();
        lastHeap = heapMegabytes();
        lastSqlite = sqlite3_memory_used();
    }
    state.counters["rss_after_first_MB"] = first;
    state.counters["growth_MB"] = last - first;
    state.counters["growth_per_exam_KB"] = (last - first) * 1024.0 / further;
    state.counters["heap_growth_MB"] = lastHeap - firstHeap;
    state.counters["sqlite_growth_KB"] = double(lastSqlite - firstSqlite) / 1024.0;
}
BENCHMARK(ExamsInOneRun)->Arg(100)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen by default; QT_QPA_PLATFORM=xcb with a DISPLAY measures a real window system.
    return BenchMain::run(argc, argv, BenchMain::Platform::OffscreenUnlessSet);
}
