// Figures for docs/PERFORMANCE.md ("Question interchange"). Inputs and outputs live in a
// temporary folder on the machine's own disk.
#include "support/BenchFolder.h"
#include "support/BenchMain.h"
#include "tools/BankSourceReader.h"
#include "tools/BankWriter.h"
#include "tools/interchange/MoodleXmlWriter.h"
#include "tools/interchange/QuestionImporter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int questionCount = 10000;
constexpr int categoryCount = 10;

// 10,000 questions of a real bank's length in ten categories: three in four single-answer,
// one in ten with three answers, one in a hundred with a small embedded picture.
QByteArray poolXml()
{
    const QByteArray picture =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
        "<circle cx=\"20\" cy=\"20\" r=\"18\"/></svg>" + QByteArray(900, ' ');
    QList<InterchangeQuestion> questions;
    questions.reserve(questionCount);
    for (int i = 0; i < questionCount; ++i) {
        InterchangeQuestion q;
        q.id = 1001 + i;
        q.category = {QStringLiteral("Topic %1").arg(i * categoryCount / questionCount)};
        q.question = QStringLiteral("Question %1: refer to the exhibit. ").arg(i) + QString(200, u'q');
        const int answers = i % 10 == 0 ? 3 : 4;
        for (int a = 0; a < answers; ++a)
            q.answers.append({QStringLiteral("Answer %1 ").arg(a) + QString(80, u'a'),
                              a == 0 || (i % 4 == 3 && a == 2)});
        q.type = i % 4 == 3 ? QStringLiteral("multiple_answer") : QStringLiteral("single_answer");
        q.explanation = QString(420, u'e');
        if (i % 100 == 0) {
            q.exhibitName = QStringLiteral("picture %1.svg").arg(i);
            q.exhibitData = picture;
        }
        questions.append(q);
    }
    return MoodleXmlWriter::write(questions);
}

// The pool as a Moodle XML file in a folder of its own, written once per program run.
QString poolFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.filePath(QStringLiteral("pool.xml"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(poolXml()) < 0)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }();
    return file;
}

QuestionImporter::Options importOptions(const QString &sourceDir)
{
    QuestionImporter::Options options;
    options.format = QuestionImporter::Format::MoodleXml;
    options.exam = 1;
    options.sourceDir = sourceDir;
    options.inputs = {poolFile()};
    return options;
}

void BM_ImportMoodleXml10000(benchmark::State &state)
{
    BenchFolder folder;
    int imported = 0;
    int run = 0;
    for (auto _ : state) {
        const QuestionImporter::Outcome outcome =
            QuestionImporter::run(importOptions(QStringLiteral("src%1").arg(++run)));
        if (!outcome.errors.isEmpty())
            state.SkipWithError("import failed");
        imported = outcome.imported;
        state.PauseTiming();
        QDir(QStringLiteral("src%1").arg(run)).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["questions"] = imported;
    state.SetLabel("QuestionImporter::run, sources and 100 exhibits written");
}
BENCHMARK(BM_ImportMoodleXml10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The command as an author runs it; the child's peak resident memory from the kernel.
void BM_ImportMoodleXml10000Command(benchmark::State &state)
{
    BenchFolder folder;
    int run = 0;
    for (auto _ : state) {
        QProcess tool;
        tool.start(QStringLiteral(DROVA_BANK_EXE),
                   {QStringLiteral("import"), QStringLiteral("--format"), QStringLiteral("moodle-xml"),
                    QStringLiteral("--exam"), QStringLiteral("1"), QStringLiteral("--out"),
                    QStringLiteral("src%1").arg(++run), poolFile()});
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
            state.SkipWithError("drova-bank import failed");
        state.PauseTiming();
        QDir(QStringLiteral("src%1").arg(run)).removeRecursively();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.SetLabel("drova-bank import as a child process, start to exit");
}
BENCHMARK(BM_ImportMoodleXml10000Command)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildBank10000(benchmark::State &state)
{
    BenchFolder folder;
    if (!QuestionImporter::run(importOptions(QStringLiteral("src"))).errors.isEmpty()) {
        state.SkipWithError("import failed");
        return;
    }
    qsizetype questions = 0;
    for (auto _ : state) {
        BankSourceReader reader(QStringLiteral("src"));
        const BankSource source = reader.read();
        if (!reader.errors().isEmpty()) {
            state.SkipWithError(qPrintable(reader.errors().first().toString()));
            break;
        }
        BankWriter::write(source, QStringLiteral("out/bank.mdb"));
        questions = source.exams.value(1).size();
    }
    state.counters["questions"] = double(questions);
    state.SetLabel("drova-bank build: read and check the YAML, write the bank and 100 exhibits");
}
BENCHMARK(BM_BuildBank10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv);
}
