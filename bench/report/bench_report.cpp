// Reading and writing the score report for a 95-question exam of the shipped full bank, with
// its real texts and SVG exhibits: every question missed (the longest report) and 35 missed.
// Reports the PDF's size and pages as counters. Run under the offscreen platform.
#include "bank/SqliteDatabase.h"
#include "report/ReportReader.h"
#include "report/ReportWriter.h"
#include "support/BenchFolder.h"
#include "support/BenchMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

const QString shippedRun = QStringLiteral(TARNWICK_RUN_DIR);

// Copies the shipped bank and its exhibits into the folder, draws 95 questions of exam 1 and
// marks the first `right` of them as the key says; the rest stay unanswered.
bool prepareBank(const QString &folder, int right, QString *bank)
{
    const QDir from(shippedRun);
    if (!from.exists(QStringLiteral("drova09.mdb")))
        return false;
    for (const QFileInfo &file : from.entryInfoList(QDir::Files))
        QFile::copy(file.absoluteFilePath(), QDir(folder).filePath(file.fileName()));
    *bank = QDir(folder).filePath(QStringLiteral("drova09.mdb"));
    SqliteDatabase db(*bank, SqliteDatabase::Mode::ReadWrite);
    db.exec(QStringLiteral(
        "DELETE FROM tblRandom; "
        "INSERT INTO tblRandom (sl_no, ID) SELECT row_number() OVER (ORDER BY ID), ID "
        "FROM (SELECT ID FROM exam1 ORDER BY random() LIMIT 95); "
        "UPDATE exam1 SET correctanswer1 = 0, correctanswer2 = 0, correctanswer3 = 0, "
        "correctanswer4 = 0;"));
    db.exec(QStringLiteral("UPDATE exam1 SET correctanswer1 = k.correctanswer1, "
                           "correctanswer2 = k.correctanswer2, correctanswer3 = "
                           "k.correctanswer3, correctanswer4 = k.correctanswer4 FROM exam11 AS k "
                           "WHERE k.ID = exam1.ID AND exam1.ID IN (SELECT ID FROM tblRandom "
                           "ORDER BY sl_no LIMIT %1)")
                .arg(right));
    return true;
}

void reportHead(ExamReport &report)
{
    report.title = QStringLiteral("KESP DROVA Practice Exam");
    report.candidate = QStringLiteral("Bench Candidate");
    report.dateText = QStringLiteral("12/13/26");
    report.timeText = QStringLiteral("5:10:00 AM");
    report.timeUsedText = QStringLiteral("1:05:09 of 2:00:00");
    report.scoreText = QStringLiteral("631/1000");
    report.passScoreText = QStringLiteral("700/1000");
    report.verdictText = QStringLiteral("Sorry, please try again!");
}

void BM_SaveReport(benchmark::State &state)
{
    BenchFolder folder;
    QString bank;
    if (!prepareBank(folder.path(), int(state.range(0)), &bank)) {
        state.SkipWithError("no shipped bank in build/run: run scripts/dev.sh build first");
        return;
    }
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("report.pdf"));
    ExamReport report;
    for (auto _ : state) {
        report = ExamReport();
        reportHead(report);
        ReportReader::read(bank, 1, report);
        QString error;
        if (!ReportWriter::savePdf(report, pdf, QPageSize(QPageSize::A4), &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
    // TARNWICK_KEEP_REPORT names a file to keep the last report in, for looking at its pages.
    const QString keep = qEnvironmentVariable("TARNWICK_KEEP_REPORT");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
    state.counters["missed"] = double(report.missed.size());
    state.counters["pdf_kB"] = double(QFileInfo(pdf).size()) / 1024.0;
}
BENCHMARK(BM_SaveReport)->Arg(0)->Arg(60)->ArgName("right")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv);
}
