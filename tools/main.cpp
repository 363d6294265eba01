// drova-bank: builds a question bank from its YAML sources and checks a bank file.

#include "bank/AppError.h"
#include "editions/settings/EditionSettings.h"
#include "tools/BankChecker.h"
#include "tools/BankSourceReader.h"
#include "tools/BankWriter.h"
#include "tools/interchange/InterchangeCommands.h"

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

namespace {

// Status 1 covers both problems found and any caught exception; 2 is returned for wrong arguments,
// and success returns 0 directly.
constexpr int exitProblems = 1;
constexpr int exitUsage = 2;

const char *const usageText =
    "usage: drova-bank build SRC_DIR OUT_FILE\n"
    "       drova-bank check BANK_FILE [--demo] [--questions N]\n"
    "       drova-bank import --format aiken|gift|moodle-xml --exam N --out SRC_DIR\n"
    "                         [--category-map FILE] [--from-exam K] INPUT...\n"
    "       drova-bank export --format gift|moodle-xml BANK_FILE OUT_FILE\n"
    "\n"
    "build  reads SRC_DIR/bank.yaml and the question files it names, writes the bank\n"
    "       to OUT_FILE and copies the exhibits beside it. On any source error it\n"
    "       prints FILE:LINE: message for each and leaves OUT_FILE untouched.\n"
    "check  reports every rule the bank breaks, naming table and ID.\n"
    "       --demo         check a demo bank (exam 1 only, at least 20 questions)\n"
    "       --questions N  rows at least in every exam (full) or in exam 1 (demo)\n"
    "import adds the multiple-choice questions of the inputs to exam N of the bank\n"
    "       sources in SRC_DIR (creating them when there are none), one question file\n"
    "       per input. Questions the exam cannot ask are skipped and listed. On any\n"
    "       error it prints FILE:LINE: message for each and writes nothing.\n"
    "       --category-map FILE  YAML mapping \"input category\": \"bank category\"\n"
    "       --from-exam K        only the questions under \"Exam K\" of an export\n"
    "export writes every exam of a bank as GIFT or Moodle XML (exhibits embedded).\n"
    "\n"
    "Exit status: 0 all well, 1 problems found, 2 wrong usage.\n";

// Prints the optional problem with the program prefix, then the full usage text, all on standard
// error, and yields status 2 for the caller to return.
int usage(QTextStream &err, const QString &problem = QString())
{
    if (!problem.isEmpty())
        err << "drova-bank: " << problem << '\n';
    err << usageText;
    return exitUsage;
}

// Writes only when the reader reported no error. Otherwise each error is printed in its own form,
// followed by a count and a note that OUT_FILE was not written. On success it prints one line with
// the question count per exam and the category total.
int build(const QString &sourceDir, const QString &outFile, QTextStream &out, QTextStream &err)
{
    BankSourceReader reader(sourceDir);
    const BankSource source = reader.read();
    if (!reader.errors().isEmpty()) {
        for (const SourceError &error : reader.errors())
            err << error.toString() << '\n';
        err << "drova-bank: " << reader.errors().size() << " error(s); " << outFile
            << " was not written\n";
        return exitProblems;
    }
    // Any exception from writing is not caught here; it reaches main's handlers, which print it
    // and return 1.
    BankWriter::write(source, outFile);
    out << "wrote " << outFile << ':';
    for (auto exam = source.exams.cbegin(); exam != source.exams.cend(); ++exam)
        out << " exam " << exam.key() << ' ' << exam->size() << " questions;";
    out << ' ' << source.categories.size() << " categories\n";
    return 0;
}

int check(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString bankFile;
    bool demo = false;
    int questions = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--demo")) {
            demo = true;
        } else if (arg == QLatin1String("--questions")) {
            bool ok = false;
            // --questions consumes the next argument. A missing, non-numeric or non-positive value
            // leaves ok false or the count below 1, which is a usage error.
            questions = i + 1 < args.size() ? args.at(++i).toInt(&ok) : 0;
            if (!ok || questions < 1)
                return usage(err, QStringLiteral("--questions needs a positive number"));
        } else if (arg.startsWith(QLatin1String("--")) || !bankFile.isEmpty()) {
            return usage(err, QStringLiteral("unexpected argument '%1'").arg(arg));
        } else {
            bankFile = arg;
        }
    }
    if (bankFile.isEmpty())
        return usage(err, QStringLiteral("check needs a bank file"));

    // The sizes the programs rely on come from their edition settings.
    BankChecker::Options options;
    options.demo = demo;
    options.questionCount = EditionSettings::full().examQuestionCount;
    options.demoMinimum = EditionSettings::demo().examQuestionCount;
    // An explicit count replaces both the full and the demo minimum and turns on pool; without it,
    // both counts come from the edition settings.
    if (questions > 0) {
        options.questionCount = options.demoMinimum = questions;
        // A pool larger than the exam draws a different set each time.
        options.pool = true;
    }

    const QList<BankIssue> issues = BankChecker(options).check(bankFile);
    int errors = 0;
    // Every issue is printed and errors are counted by severity; the rest are reported as
    // warnings. Any issue at all, even only warnings, gives status 1.
    for (const BankIssue &issue : issues) {
        out << issue.toString() << '\n';
        errors += issue.severity == BankIssue::Severity::Error ? 1 : 0;
    }
    if (issues.isEmpty()) {
        out << bankFile << ": no problems found\n";
        return 0;
    }
    out << bankFile << ": " << errors << " error(s), " << issues.size() - errors << " warning(s)\n";
    return exitProblems;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Dropping the program name makes the first argument the command; it is then removed, so each
    // handler sees only its own arguments.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage(err);
    const QString command = args.takeFirst();
    // Only AppError and std::exception are caught; each prints one prefixed line and falls through
    // to status 1.
    try {
        if (command == QLatin1String("build")) {
            if (args.size() != 2)
                return usage(err, QStringLiteral("build needs SRC_DIR and OUT_FILE"));
            return build(args.at(0), args.at(1), out, err);
        }
        if (command == QLatin1String("check"))
            return check(args, out, err);
        if (command == QLatin1String("import"))
            return InterchangeCommands::import(args, out, err);
        if (command == QLatin1String("export"))
            return InterchangeCommands::exportBank(args, out, err);
        if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
            out << usageText;
            return 0;
        }
        return usage(err, QStringLiteral("unknown command '%1'").arg(command));
    } catch (const AppError &e) {
        err << "drova-bank: " << e.description() << '\n';
    } catch (const std::exception &e) {
        err << "drova-bank: " << e.what() << '\n';
    }
    return exitProblems;
}
