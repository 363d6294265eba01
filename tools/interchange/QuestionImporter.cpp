/*
 * Imports questions from Aiken, GIFT or Moodle XML files into the YAML sources of one exam. run()
 * reads the bank target and an optional category map, then parses every input. It may keep one
 * exported exam, fills missing explanations, and assigns bank categories and IDs, returning early
 * with errors before anything is queued. Only then does it queue exhibits, one question file per
 * input category and an updated bank.yaml in a PendingFiles batch, and commit it once. Errors,
 * skipped questions and notes collect in the returned Outcome.
 */
#include "tools/interchange/QuestionImporter.h"

#include "tools/interchange/AikenReader.h"
#include "tools/interchange/GiftReader.h"
#include "tools/interchange/ImportTarget.h"
#include "tools/interchange/MoodleXmlReader.h"
#include "tools/interchange/PendingFiles.h"
#include "tools/interchange/SafeFileName.h"
#include "tools/interchange/SourceYaml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <limits>

namespace {

constexpr int maxCategories = 10; // the score sheet has ten result rows

struct Input
{
    QString file;
    InterchangeRead read;
};

InterchangeRead readInput(QuestionImporter::Format format, const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        InterchangeRead failed;
        failed.errors.append({file, 0, QStringLiteral("cannot read the file: %1").arg(in.errorString())});
        return failed;
    }
    switch (format) {
    case QuestionImporter::Format::Aiken:
        return AikenReader::read(file, in.readAll());
    case QuestionImporter::Format::Gift:
        return GiftReader::read(file, in.readAll());
    case QuestionImporter::Format::MoodleXml:
        break;
    }
    return MoodleXmlReader::read(file, in);
}

// --category-map FILE: a YAML mapping from input category paths to bank category names.
QHash<QString, QString> readCategoryMap(const QString &file, QList<SourceError> &errors)
{
    // An empty name means no map. Problems are appended to errors rather than thrown, and the map
    // built so far is still returned.
    QHash<QString, QString> map;
    if (file.isEmpty())
        return map;
    YAML::Node root;
    try {
        root = YAML::LoadFile(QFile::encodeName(file).toStdString());
    } catch (const YAML::Exception &e) {
        errors.append({file, e.mark.is_null() ? 0 : e.mark.line + 1,
                       QStringLiteral("not a readable YAML mapping: %1")
                           .arg(QString::fromStdString(e.msg))});
        return map;
    }
    if (!root.IsMap()) {
        errors.append({file, 1, QStringLiteral("must map input categories to bank categories, "
                                               "one \"input\": \"bank\" per line")});
        return map;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        const int line = it->first.Mark().line + 1;
        const QString from =
            it->first.IsScalar() ? QString::fromStdString(it->first.Scalar()).trimmed() : QString();
        const QString to =
            it->second.IsScalar() ? QString::fromStdString(it->second.Scalar()).trimmed() : QString();
        // Both sides are trimmed, and a non-scalar side counts as empty. Keys that differ only in
        // spaces, such as "A" and " A ", collide after trimming and are reported rather than
        // overwritten.
        if (from.isEmpty() || to.isEmpty())
            errors.append({file, line, QStringLiteral("both sides of a mapping must be non-empty text")});
        else if (map.contains(from))
            errors.append({file, line, QStringLiteral("'%1' is mapped twice").arg(from)});
        else
            map.insert(from, to);
    }
    return map;
}

// Keeps the questions under "Exam K" of an exported bank, without that level.
void keepExam(int fromExam, QList<Input> &inputs, QStringList &notes)
{
    const QString level = QStringLiteral("Exam %1").arg(fromExam);
    QMap<QString, int> leftOut;
    for (Input &input : inputs) {
        QList<InterchangeQuestion> kept;
        for (InterchangeQuestion &q : input.read.questions) {
            // Only a top level exactly equal to "Exam K" matches, and that level is dropped:
            // ["Exam 2","Networks"] with K = 2 becomes ["Networks"]. Other questions are tallied
            // by their top level, or "(no category)", giving one note per level.
            if (!q.category.isEmpty() && q.category.first() == level) {
                q.category.removeFirst();
                kept.append(std::move(q));
            } else {
                ++leftOut[q.category.value(0, QStringLiteral("(no category)"))];
            }
        }
        input.read.questions = std::move(kept);
    }
    for (auto it = leftOut.cbegin(); it != leftOut.cend(); ++it)
        notes << QStringLiteral("left out %1 question(s) under '%2' (not %3)")
                     .arg(it.value())
                     .arg(it.key(), level);
}

// The bank needs an explanation for every question; Aiken has none and the
// other formats may leave it out, so the right answers stand in for it.
void fillExplanations(QList<Input> &inputs, QStringList &notes)
{
    int filled = 0;
    for (Input &input : inputs) {
        for (InterchangeQuestion &q : input.read.questions) {
            if (!q.explanation.isEmpty())
                continue;
            QStringList right;
            for (const InterchangeQuestion::Answer &answer : std::as_const(q.answers)) {
                if (answer.correct)
                    right << answer.text;
            }
            // Exactly one correct answer gives the singular sentence. With none or several, the
            // plural form is used, and its list is empty when no answer is correct.
            q.explanation = right.size() == 1
                                ? QStringLiteral("The correct answer is: %1").arg(right.first())
                                : QStringLiteral("The correct answers are: %1")
                                      .arg(right.join(QStringLiteral("; ")));
            ++filled;
        }
    }
    if (filled > 0)
        notes << QStringLiteral("%1 question(s) came without an explanation; each now names its "
                                "correct answer(s), ready to be written out")
                     .arg(filled);
}

} // namespace

bool QuestionImporter::parseFormat(const QString &name, Format &format)
{
    if (name == QLatin1String("aiken"))
        format = Format::Aiken;
    else if (name == QLatin1String("gift"))
        format = Format::Gift;
    else if (name == QLatin1String("moodle-xml"))
        format = Format::MoodleXml;
    else
        return false;
    return true;
}

QuestionImporter::Outcome QuestionImporter::run(const Options &options)
{
    Outcome outcome;
    const ImportTarget target = ImportTarget::read(options.sourceDir, options.exam, outcome.errors);
    const QHash<QString, QString> categoryMap = readCategoryMap(options.categoryMap, outcome.errors);

    QList<Input> inputs;
    for (const QString &file : options.inputs) {
        inputs.append({file, readInput(options.format, file)});
        outcome.errors += inputs.last().read.errors;
        outcome.skipped += inputs.last().read.skipped;
    }
    if (options.fromExam > 0)
        keepExam(options.fromExam, inputs, outcome.notes);
    fillExplanations(inputs, outcome.notes);

    // Categories: the bank's own first, then new ones in the order the inputs name them.
    QStringList categories = target.categories;
    QStringList added;
    QHash<QString, QString> firstPlace;
    QList<QList<int>> categoryOf; // per input, per question
    for (const Input &input : std::as_const(inputs)) {
        QList<int> indexes;
        for (const InterchangeQuestion &q : input.read.questions) {
            const QString path = q.category.join(u'/');
            // The joined path is looked up in the map, falling back to the path itself. Map
            // entries are never empty, so only a question without categories takes the input's
            // base name; quiz.gift without categories lands in "quiz".
            QString name = categoryMap.value(path, path);
            if (name.isEmpty())
                name = QFileInfo(input.file).completeBaseName();
            // New names go after the bank's own, so existing categories keep their indexes;
            // firstPlace records file:line of each new name's first use for the error below.
            if (!categories.contains(name)) {
                categories << name;
                added << name;
                firstPlace.insert(name, QStringLiteral("%1:%2").arg(q.file).arg(q.line));
            }
            indexes << int(categories.indexOf(name));
        }
        categoryOf << indexes;
    }
    // All names, the bank's marked (bank.yaml), go into one error attached to the first input; for
    // example eleven names against the limit of ten.
    if (categories.size() > maxCategories) {
        QStringList listed;
        for (const QString &name : std::as_const(categories))
            listed << (firstPlace.contains(name)
                           ? QStringLiteral("\"%1\" (%2)").arg(name, firstPlace.value(name))
                           : QStringLiteral("\"%1\" (bank.yaml)").arg(name));
        outcome.errors.append({options.inputs.value(0), 0,
                               QStringLiteral("%1 categories, but a bank holds at most %2; map "
                                              "them with --category-map FILE: %3")
                                   .arg(categories.size())
                                   .arg(maxCategories)
                                   .arg(listed.join(QStringLiteral(", ")))});
    }
    // Any error so far, from the target, the map, the readers or the category count, stops the run
    // before IDs are assigned or anything is queued.
    if (!outcome.errors.isEmpty())
        return outcome;

    // IDs: a numeric title keeps its number when it is free, the rest follow the highest.
    QSet<qint32> used = target.ids;
    QList<QList<qint32>> idOf;
    for (const Input &input : std::as_const(inputs)) {
        QList<qint32> ids;
        for (const InterchangeQuestion &q : input.read.questions) {
            // A positive ID that is free in the bank and not taken by an earlier question keeps
            // its number. Duplicates and non-positive IDs get 0 as the mark for a fresh ID.
            const bool keep = q.id > 0 && !used.contains(q.id);
            ids << (keep ? q.id : 0);
            if (keep)
                used.insert(q.id);
        }
        idOf << ids;
    }
    // Fresh IDs start at exam*1000+1 or one past the highest used ID, whichever is larger. For
    // exam 3 with 3017 the highest, next is 3018; with only 12 in use, it is 3001. qint64 lets
    // next pass the qint32 limit so the check below can catch it.
    qint64 next = options.exam * 1000 + 1;
    for (qint32 id : std::as_const(used))
        next = std::max(next, qint64(id) + 1);
    QList<qint32> newIds;
    for (QList<qint32> &ids : idOf) {
        for (qint32 &id : ids) {
            if (id == 0) {
                if (next > std::numeric_limits<qint32>::max()) {
                    outcome.errors.append({options.sourceDir, 0,
                                           QStringLiteral("no free 32-bit question IDs are left")});
                    return outcome;
                }
                id = qint32(next++);
            }
            newIds << id;
        }
    }
    // newIds holds one entry per surviving question, so it is empty only when no question is left
    // to import.
    if (newIds.isEmpty()) {
        outcome.notes << QStringLiteral("no question to import; nothing was written");
        return outcome;
    }

    PendingFiles pending;
    const QDir dir(target.dir);
    const QString examFolder = QStringLiteral("exam%1").arg(options.exam);
    QStringList newFiles;
    for (int i = 0; i < inputs.size(); ++i) {
        const Input &input = inputs.at(i);
        // One file per category of the input, as the shipped banks keep them.
        QList<int> order;
        // This input's category indexes, in first-seen order, decide which question files it
        // yields and in what order.
        for (int category : categoryOf.at(i)) {
            if (!order.contains(category))
                order << category;
        }
        const QString stem = SafeFileName::sanitise(QFileInfo(input.file).completeBaseName(),
                                                    QStringLiteral("imported"));
        for (int category : std::as_const(order)) {
            QList<SourceYaml::SourceQuestion> questions;
            for (int k = 0; k < input.read.questions.size(); ++k) {
                if (categoryOf.at(i).at(k) != category)
                    continue;
                const InterchangeQuestion &q = input.read.questions.at(k);
                SourceYaml::SourceQuestion source{idOf.at(i).at(k), category, &q, QString()};
                // Exhibit names are sanitised, with exhibit-ID as fallback, then made unique
                // against files on disk and exhibits already queued. Two inputs each naming
                // image.png, neither on disk, get image.png and image-2.png.
                if (!q.exhibitName.isEmpty()) {
                    const QString wanted = SafeFileName::sanitise(
                        q.exhibitName, QStringLiteral("exhibit-%1").arg(source.id));
                    source.exhibit = SafeFileName::unique(wanted, [&](const QString &name) {
                        const QString path = QDir(target.exhibitDir).filePath(name);
                        return QFileInfo::exists(path) || pending.contains(path);
                    });
                    pending.add(QDir(target.exhibitDir).filePath(source.exhibit), q.exhibitData);
                }
                questions << source;
            }
            // An input with one category keeps its stem; otherwise the sanitised category name is
            // appended, e.g. quiz-Networks.
            const QString name =
                order.size() == 1
                    ? stem
                    : stem + u'-' +
                          SafeFileName::sanitise(categories.at(category),
                                                 QStringLiteral("category%1").arg(category));
            // The relative path examN/name.yaml must be absent from the target's file list, from
            // disk and from the batch. This relative form is what newFiles collects.
            const QString file = SafeFileName::unique(
                examFolder + u'/' + name + QStringLiteral(".yaml"), [&](const QString &candidate) {
                    return target.files.contains(candidate) ||
                           QFileInfo::exists(dir.filePath(candidate)) ||
                           pending.contains(dir.filePath(candidate));
                });
            pending.add(dir.filePath(file), SourceYaml::questionFile(questions));
            newFiles << file;
        }
    }
    QStringList inputNames;
    for (const QString &input : options.inputs)
        inputNames << QFileInfo(input).fileName();
    // bank.yaml is queued last, built by updatedBankYaml from the added categories, new files and
    // IDs, with a description naming the input files.
    pending.add(dir.filePath(QStringLiteral("bank.yaml")),
                target.updatedBankYaml(added, options.exam, newFiles, newIds,
                                       QStringLiteral("Questions imported from %1.")
                                           .arg(inputNames.join(QStringLiteral(", ")))));
    // commit() can throw AppError, so written and imported are filled in only after every file is
    // in place.
    pending.commit();
    outcome.written = pending.paths();
    outcome.imported = int(newIds.size());
    return outcome;
}
