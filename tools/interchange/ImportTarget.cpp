/*
 * Reads a bank's bank.yaml leniently and writes it back with an import's additions. read fills an
 * ImportTarget from bank.yaml and from the question files of one exam. It reports unreadable or
 * invalid YAML into errors but still returns what it could read. updatedBankYaml then works on a
 * deep clone of the stored root, or on a new skeleton when no bank.yaml existed, so the target
 * itself is not changed. Exams are found by the integer value of their key.
 */
#include "tools/interchange/ImportTarget.h"

#include "editions/settings/EditionSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Maps, sequences and undefined nodes give a null string, so callers can trim or toInt the result
// without checks.
QString scalar(const YAML::Node &node)
{
    return node.IsScalar() ? QString::fromStdString(node.Scalar()) : QString();
}

// yaml-cpp counts lines from 0; messages count from 1. A null mark gives 0, meaning no line is
// known.
int lineOf(const YAML::Mark &mark)
{
    return mark.is_null() ? 0 : mark.line + 1;
}

// A failure is appended to errors with the file name, and nullopt tells the caller to go on
// without that file.
std::optional<YAML::Node> load(const QString &file, QList<SourceError> &errors)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        errors.append({file, 0, QStringLiteral("cannot read the file: %1").arg(in.errorString())});
        return std::nullopt;
    }
    try {
        return YAML::Load(in.readAll().toStdString());
    } catch (const YAML::Exception &e) {
        errors.append({file, lineOf(e.mark),
                       QStringLiteral("not valid YAML: %1").arg(QString::fromStdString(e.msg))});
        return std::nullopt;
    }
}

// Keys are compared as integers, so "3" and "03" both match exam 3, and the first match wins. When
// there is no map or no match, an undefined node is returned.
YAML::Node examNode(const YAML::Node &exams, int exam)
{
    if (!exams.IsMap())
        return YAML::Node();
    for (auto it = exams.begin(); it != exams.end(); ++it) {
        if (scalar(it->first).toInt() == exam)
            return it->second;
    }
    return YAML::Node();
}

} // namespace

ImportTarget ImportTarget::read(const QString &dir, int exam, QList<SourceError> &errors)
{
    ImportTarget target;
    target.dir = QDir(dir).absolutePath();
    target.exhibitDir = QDir(target.dir).filePath(QStringLiteral("exhibits"));
    // A missing bank.yaml is no error: the target comes back with exists false and the default
    // exhibits folder.
    const QString bankFile = QDir(target.dir).filePath(QStringLiteral("bank.yaml"));
    if (!QFileInfo::exists(bankFile))
        return target;
    target.exists = true;
    const std::optional<YAML::Node> root = load(bankFile, errors);
    if (!root)
        return target;
    if (!root->IsMap()) {
        errors.append({bankFile, 1, QStringLiteral("bank.yaml must be a mapping of keys to values")});
        return target;
    }
    target.root = *root;
    for (const YAML::Node &name : (*root)["categories"])
        target.categories << scalar(name).trimmed();
    // A relative exhibits path is resolved against the bank folder and cleaned, so "../pics" names
    // a sibling folder.
    if (const YAML::Node exhibits = (*root)["exhibits"]; exhibits.IsScalar())
        target.exhibitDir = QDir::cleanPath(QDir(target.dir).filePath(scalar(exhibits)));

    const YAML::Node exams = (*root)["exams"];
    if (exams.IsMap()) {
        // Files of every exam are collected, not only the target exam's.
        for (auto it = exams.begin(); it != exams.end(); ++it) {
            for (const YAML::Node &file : it->second["files"])
                target.files << scalar(file).trimmed();
        }
    }
    // The IDs already taken in the exam, so imported questions get new ones.
    for (const YAML::Node &item : examNode(exams, exam)["files"]) {
        // Question file paths are relative to the bank folder. A file that cannot be loaded is
        // reported and its IDs are not counted.
        const QString path = QDir::cleanPath(QDir(target.dir).filePath(scalar(item).trimmed()));
        const std::optional<YAML::Node> questions = load(path, errors);
        if (!questions)
            continue;
        for (const YAML::Node &question : (*questions)["questions"]) {
            bool ok = false;
            // IDs that are not integers are ignored.
            const qint32 id = scalar(question["id"]).toInt(&ok);
            if (ok)
                target.ids.insert(id);
        }
    }
    return target;
}

QByteArray ImportTarget::updatedBankYaml(const QStringList &newCategories, int exam,
                                         const QStringList &newFiles, const QList<qint32> &newIds,
                                         const QString &description) const
{
    // Clone matters because YAML::Node assignment shares the node: editing a plain copy would
    // change this->root too.
    YAML::Node root = exists ? YAML::Clone(this->root) : YAML::Node(YAML::NodeType::Map);
    if (!exists) {
        YAML::Node info;
        info["test_name"] = "Imported questions";
        info["author_name"] = "";
        info["copyright_date"] = "";
        info["test_description"] = description.toStdString();
        info["test_disclaimer"] = "";
        // A new bank gets its question count from the full edition's settings.
        info["number_of_questions"] =
            QString::number(EditionSettings::full().examQuestionCount).toStdString();
        root["test_information"] = info;
        root["categories"] = YAML::Node(YAML::NodeType::Sequence);
        root["exhibits"] = "exhibits";
        root["exams"] = YAML::Node(YAML::NodeType::Map);
    }
    YAML::Node categories = root["categories"];
    for (const QString &name : newCategories)
        categories.push_back(name.toStdString());

    YAML::Node entry = examNode(root["exams"], exam);
    // When the exam has no entry, one is created under the integer key exam, as an empty map.
    if (!entry.IsDefined() || entry.IsNull()) {
        YAML::Node exams = root["exams"];
        exams[exam] = YAML::Node(YAML::NodeType::Map);
        entry = exams[exam];
    }
    YAML::Node files = entry["files"];
    // Block style puts each file on a line of its own.
    files.SetStyle(YAML::EmitterStyle::Block);
    for (const QString &file : newFiles)
        files.push_back(file.toStdString());
    // IDs are appended only when the exam already keeps an ids list; none is created.
    if (YAML::Node ids = entry["ids"]; ids.IsSequence()) {
        for (qint32 id : newIds)
            ids.push_back(id);
    }

    YAML::Emitter out;
    out.SetIndent(2);
    out << root;
    // A final newline is added after the emitted YAML.
    return QByteArray(out.c_str(), qsizetype(out.size())) + '\n';
}
