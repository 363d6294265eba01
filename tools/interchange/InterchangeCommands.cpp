/*
 * Implements drova-bank's import and export subcommands. Each parses its arguments by hand and
 * returns 2 through usageError on anything malformed. Import hands its options to
 * QuestionImporter::run. Export reads a bank through BankQuestions and writes GIFT or Moodle XML.
 * Problems go to err and summaries to out, and found errors give exit status 1. Export stages its
 * output in PendingFiles and commits it only after the bank was read without errors.
 */
#include "tools/interchange/InterchangeCommands.h"

#include "bank/BankSchema.h"
#include "tools/interchange/BankQuestions.h"
#include "tools/interchange/GiftWriter.h"
#include "tools/interchange/MoodleXmlWriter.h"
#include "tools/interchange/PendingFiles.h"
#include "tools/interchange/QuestionImporter.h"

#include <QFileInfo>

namespace {

constexpr int exitProblems = 1;
constexpr int exitUsage = 2;

int usageError(QTextStream &err, const QString &problem)
{
    err << "drova-bank: " << problem << "\n(drova-bank --help shows the usage)\n";
    return exitUsage;
}

// Consumes the value by advancing i. A missing value gives 0 and false, and so does a non-number
// such as "--exam x".
bool number(const QStringList &args, int &i, int low, int high, int &value)
{
    bool ok = false;
    value = i + 1 < args.size() ? args.at(++i).toInt(&ok) : 0;
    return ok && value >= low && value <= high;
}

} // namespace

namespace InterchangeCommands {

int import(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QuestionImporter::Options options;
    bool haveFormat = false;
    // 0 marks "not given", since valid exams start at 1.
    options.exam = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--format")) {
            // A repeated --format overrides the earlier one.
            haveFormat = i + 1 < args.size() && QuestionImporter::parseFormat(args.at(++i), options.format);
            if (!haveFormat)
                return usageError(err, QStringLiteral("--format needs aiken, gift or moodle-xml"));
        } else if (arg == QLatin1String("--exam")) {
            if (!number(args, i, 1, BankSchema::examCount, options.exam))
                return usageError(err, QStringLiteral("--exam needs 1 to %1").arg(BankSchema::examCount));
        } else if (arg == QLatin1String("--from-exam")) {
            if (!number(args, i, 1, BankSchema::examCount, options.fromExam))
                return usageError(err, QStringLiteral("--from-exam needs 1 to %1").arg(BankSchema::examCount));
        } else if (arg == QLatin1String("--out") || arg == QLatin1String("--category-map")) {
            if (i + 1 >= args.size())
                return usageError(err, QStringLiteral("%1 needs a path").arg(arg));
            (arg == QLatin1String("--out") ? options.sourceDir : options.categoryMap) = args.at(++i);
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usageError(err, QStringLiteral("unexpected argument '%1'").arg(arg));
        } else {
            options.inputs << arg;
        }
    }
    // --from-exam and --category-map are optional; the other four are required.
    if (!haveFormat || options.exam == 0 || options.sourceDir.isEmpty() || options.inputs.isEmpty())
        return usageError(err, QStringLiteral("import needs --format, --exam, --out and at least one input"));

    const QuestionImporter::Outcome outcome = QuestionImporter::run(options);
    for (const SourceError &error : outcome.errors)
        err << error.toString() << '\n';
    for (const SourceError &skipped : outcome.skipped)
        out << skipped.file << ':' << skipped.line << ": skipped: " << skipped.message << '\n';
    for (const QString &note : outcome.notes)
        out << "drova-bank: " << note << '\n';
    // Any error gives exit status 1, even though skipped questions and notes were already printed.
    if (!outcome.errors.isEmpty()) {
        err << "drova-bank: " << outcome.errors.size() << " error(s); nothing was written to "
            << options.sourceDir << '\n';
        return exitProblems;
    }
    // No summary when nothing was imported; the status is still 0.
    if (outcome.imported > 0)
        out << "imported " << outcome.imported << " question(s) into exam " << options.exam
            << " of " << options.sourceDir << "; skipped " << outcome.skipped.size() << '\n';
    return 0;
}

int exportBank(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString format;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        // A --format with no value after it falls to the next branch and is reported as an
        // unexpected argument.
        if (args.at(i) == QLatin1String("--format") && i + 1 < args.size())
            format = args.at(++i);
        else if (args.at(i).startsWith(QLatin1String("--")))
            return usageError(err, QStringLiteral("unexpected argument '%1'").arg(args.at(i)));
        else
            files << args.at(i);
    }
    const bool gift = format == QLatin1String("gift");
    // Exactly two positional arguments: the bank file first, then the output file.
    if ((!gift && format != QLatin1String("moodle-xml")) || files.size() != 2)
        return usageError(err, QStringLiteral("export needs --format gift|moodle-xml BANK_FILE OUT_FILE"));
    if (!QFileInfo(files.at(0)).isFile()) {
        err << "drova-bank: " << files.at(0) << ": no such bank file\n";
        return exitProblems;
    }

    QList<SourceError> errors;
    // The second argument is true only for moodle-xml.
    const QList<InterchangeQuestion> questions = BankQuestions::read(files.at(0), !gift, errors);
    if (!errors.isEmpty()) {
        for (const SourceError &error : errors)
            err << error.toString() << '\n';
        err << "drova-bank: " << errors.size() << " error(s); " << files.at(1) << " was not written\n";
        return exitProblems;
    }
    PendingFiles pending;
    pending.add(files.at(1), gift ? GiftWriter::write(questions) : MoodleXmlWriter::write(questions));
    pending.commit();
    // Counted so that GIFT output can warn how many pictures it left out.
    const auto pictures = std::count_if(questions.cbegin(), questions.cend(),
                                        [](const auto &q) { return !q.exhibitName.isEmpty(); });
    out << "wrote " << files.at(1) << ": " << questions.size() << " question(s)\n";
    if (gift && pictures > 0)
        out << "drova-bank: GIFT carries no pictures; the exhibits of " << pictures
            << " question(s) are not in " << files.at(1) << " (moodle-xml embeds them)\n";
    return 0;
}

} // namespace InterchangeCommands
