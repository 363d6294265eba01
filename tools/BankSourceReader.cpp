#include "tools/BankSourceReader.h"

#include "bank/BankSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <future>
#include <thread>
#include <vector>
#include <limits>

namespace {

int lineOf(const YAML::Mark &mark)
{
    return mark.is_null() ? 0 : mark.line + 1;
}

QString scalarOf(const YAML::Node &node)
{
    return QString::fromStdString(node.Scalar());
}

const QStringList testInformationKeys = {
    QStringLiteral("test_name"),       QStringLiteral("author_name"),
    QStringLiteral("copyright_date"),  QStringLiteral("test_description"),
    QStringLiteral("test_disclaimer"), QStringLiteral("number_of_questions")};

constexpr int maxCategories = 10; // the score sheet has ten result rows

} // namespace

BankSourceReader::BankSourceReader(QString sourceDir) : m_sourceDir(std::move(sourceDir)) {}

BankSource BankSourceReader::read()
{
    m_source = BankSource();
    m_errors.clear();
    m_examIndex = {};

    const QString file = sourcePath(QStringLiteral("bank.yaml"));
    const std::optional<YAML::Node> root = load(file);
    if (!root)
        return m_source;
    Entries top;
    if (!entries(file, *root, QStringLiteral("bank.yaml"),
                 {QStringLiteral("test_information"), QStringLiteral("categories"),
                  QStringLiteral("exhibits"), QStringLiteral("exams")},
                 top))
        return m_source;

    if (const auto node = required(file, *root, top, QStringLiteral("test_information")))
        readTestInformation(file, *node);
    if (const auto node = required(file, *root, top, QStringLiteral("categories")))
        readCategories(file, top.value(QStringLiteral("categories")).first, *node);

    m_source.exhibitDir = sourcePath(QStringLiteral("exhibits"));
    if (top.contains(QStringLiteral("exhibits"))) {
        if (const auto dir = text(file, *root, top, QStringLiteral("exhibits")))
            m_source.exhibitDir = sourcePath(*dir);
    }

    const auto exams = required(file, *root, top, QStringLiteral("exams"));
    if (!exams)
        return m_source;
    if (!exams->IsMap() || exams->size() == 0) {
        error(file, exams->Mark(),
              QStringLiteral("'exams' must map exam numbers (1 to %1) to their files")
                  .arg(BankSchema::examCount));
        return m_source;
    }
    preload(*exams);
    QMap<int, YAML::Node> examKeys;
    for (auto it = exams->begin(); it != exams->end(); ++it) {
        const std::optional<qint64> number =
            integer(file, it->first, QStringLiteral("exam number"));
        if (!number)
            continue;
        if (*number < 1 || *number > BankSchema::examCount) {
            error(file, it->first.Mark(),
                  QStringLiteral("exam number %1 is not between 1 and %2")
                      .arg(*number)
                      .arg(BankSchema::examCount));
            continue;
        }
        if (examKeys.contains(int(*number))) {
            error(file, it->first.Mark(), QStringLiteral("exam %1 is listed twice").arg(*number));
            continue;
        }
        examKeys.insert(int(*number), it->first);
        readExam(file, it->first, it->second);
    }
    checkCategoryCoverage(file, examKeys);
    m_preloaded.clear();
    return m_source;
}

BankSourceReader::Loaded BankSourceReader::parse(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {std::nullopt,
                SourceError{file, 0, QStringLiteral("cannot read the file: %1").arg(in.errorString())}};
    try {
        return {YAML::Load(in.readAll().toStdString()), std::nullopt};
    } catch (const YAML::Exception &e) {
        return {std::nullopt,
                SourceError{file, lineOf(e.mark),
                            QStringLiteral("not valid YAML: %1").arg(QString::fromStdString(e.msg))}};
    }
}

void BankSourceReader::preload(const YAML::Node &exams)
{
    QStringList files;
    for (auto exam = exams.begin(); exam != exams.end(); ++exam) {
        if (!exam->second.IsMap())
            continue;
        // A missing key gives an invalid node, whose type cannot be asked: the exam's own
        // reading reports it.
        const YAML::Node list = exam->second["files"];
        if (!list.IsDefined() || !list.IsSequence())
            continue;
        for (const YAML::Node &item : list) {
            const QString path = item.IsScalar() ? sourcePath(scalarOf(item).trimmed()) : QString();
            if (!path.isEmpty() && !files.contains(path) && QFileInfo(path).isFile())
                files << path;
        }
    }
    // Parsing the YAML is most of a large build; the files parse side by side.
    const qsizetype threads =
        std::min<qsizetype>(files.size(), std::max(1u, std::thread::hardware_concurrency()));
    if (threads < 2)
        return;
    std::vector<Loaded> loaded(std::size_t(files.size()));
    {
        std::vector<std::future<void>> workers;
        for (qsizetype t = 0; t < threads; ++t)
            workers.push_back(std::async(std::launch::async, [&, t] {
                for (qsizetype i = t; i < files.size(); i += threads)
                    loaded[std::size_t(i)] = parse(files.at(i));
            }));
        for (auto &worker : workers)
            worker.get();
    }
    for (qsizetype i = 0; i < files.size(); ++i)
        m_preloaded.insert(files.at(i), std::move(loaded[std::size_t(i)]));
}

std::optional<YAML::Node> BankSourceReader::load(const QString &file)
{
    Loaded loaded = m_preloaded.contains(file) ? m_preloaded.take(file) : parse(file);
    if (loaded.error)
        m_errors.append(*loaded.error);
    return loaded.node;
}

bool BankSourceReader::entries(const QString &file, const YAML::Node &map, const QString &what,
                               const QStringList &allowed, Entries &out)
{
    if (!map.IsMap()) {
        error(file, map.Mark(), QStringLiteral("%1 must be a mapping of keys to values").arg(what));
        return false;
    }
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QString name = it->first.IsScalar() ? scalarOf(it->first) : QString();
        if (!allowed.contains(name)) {
            error(file, it->first.Mark(),
                  QStringLiteral("unknown key '%1' in %2 (expected one of: %3)")
                      .arg(name, what, allowed.join(QStringLiteral(", "))));
        } else if (out.contains(name)) {
            error(file, it->first.Mark(), QStringLiteral("key '%1' is given twice").arg(name));
        } else {
            out.insert(name, {it->first, it->second});
        }
    }
    return true;
}

std::optional<YAML::Node> BankSourceReader::required(const QString &file, const YAML::Node &map,
                                                     const Entries &entries, const QString &key)
{
    const auto it = entries.constFind(key);
    if (it == entries.cend()) {
        error(file, map.Mark(), QStringLiteral("missing '%1'").arg(key));
        return std::nullopt;
    }
    return it->second;
}

std::optional<QString> BankSourceReader::text(const QString &file, const YAML::Node &map,
                                              const Entries &entries, const QString &key,
                                              bool allowEmpty)
{
    const std::optional<YAML::Node> node = required(file, map, entries, key);
    if (!node)
        return std::nullopt;
    if (node->IsNull() && allowEmpty)
        return QString();
    if (!node->IsScalar()) {
        error(file, node->Mark(), QStringLiteral("'%1' must be text").arg(key));
        return std::nullopt;
    }
    // Block scalars end with a newline; the screens show the text as written.
    const QString value = scalarOf(*node).trimmed();
    if (value.isEmpty() && !allowEmpty) {
        error(file, node->Mark(), QStringLiteral("'%1' must not be empty").arg(key));
        return std::nullopt;
    }
    return value;
}

std::optional<qint64> BankSourceReader::integer(const QString &file, const YAML::Node &value,
                                                const QString &what)
{
    bool ok = false;
    const qint64 number = value.IsScalar() ? scalarOf(value).toLongLong(&ok) : 0;
    if (!ok) {
        const QString shown = value.IsScalar() ? scalarOf(value) : QStringLiteral("a non-scalar");
        error(file, value.Mark(),
              QStringLiteral("%1 must be a whole number, not '%2'").arg(what, shown));
        return std::nullopt;
    }
    return number;
}

void BankSourceReader::readTestInformation(const QString &file, const YAML::Node &node)
{
    Entries info;
    if (!entries(file, node, QStringLiteral("test_information"), testInformationKeys, info))
        return;
    QStringList values;
    for (const QString &key : testInformationKeys)
        values
            << text(file, node, info, key, key != QLatin1String("test_name")).value_or(QString());
    m_source.testInformation = {values[0], values[1], values[2], values[3], values[4], values[5]};
}

void BankSourceReader::readCategories(const QString &file, const YAML::Node &key,
                                      const YAML::Node &node)
{
    if (!node.IsSequence() || node.size() < 1 || node.size() > maxCategories) {
        error(file, key.Mark(),
              QStringLiteral("'categories' must list 1 to %1 category names").arg(maxCategories));
        return;
    }
    for (const YAML::Node &item : node) {
        const QString name = item.IsScalar() ? scalarOf(item).trimmed() : QString();
        if (name.isEmpty())
            error(file, item.Mark(), QStringLiteral("a category name must be non-empty text"));
        m_source.categories << name;
    }
}

void BankSourceReader::readExam(const QString &file, const YAML::Node &key, const YAML::Node &node)
{
    const int exam = key.as<int>();
    const QString what = QStringLiteral("exam %1").arg(exam);
    Entries fields;
    if (!entries(file, node, what, {QStringLiteral("files"), QStringLiteral("ids")}, fields))
        return;
    const std::optional<YAML::Node> files = required(file, node, fields, QStringLiteral("files"));
    if (!files)
        return;
    if (!files->IsSequence() || files->size() == 0) {
        error(file, files->Mark(),
              QStringLiteral("'files' of %1 must list its question files").arg(what));
        return;
    }

    QList<BankSource::Question> questions;
    for (const YAML::Node &item : *files) {
        const QString name = item.IsScalar() ? scalarOf(item).trimmed() : QString();
        const QString path = sourcePath(name);
        if (name.isEmpty() || !QFileInfo(path).isFile()) {
            error(file, item.Mark(), QStringLiteral("question file '%1' not found").arg(name));
            continue;
        }
        readQuestionFile(exam, path, questions);
    }
    if (fields.contains(QStringLiteral("ids")))
        applyIdFilter(exam, file, fields.value(QStringLiteral("ids")).second, questions);
    m_source.exams.insert(exam, questions);
}

void BankSourceReader::readQuestionFile(int exam, const QString &file,
                                        QList<BankSource::Question> &out)
{
    const std::optional<YAML::Node> root = load(file);
    if (!root)
        return;
    Entries top;
    if (!entries(file, *root, QStringLiteral("a question file"), {QStringLiteral("questions")},
                 top))
        return;
    const std::optional<YAML::Node> list = required(file, *root, top, QStringLiteral("questions"));
    if (!list)
        return;
    if (!list->IsSequence()) {
        error(file, list->Mark(), QStringLiteral("'questions' must be a list"));
        return;
    }
    if (m_examIndex.exam != exam) {
        // The IDs already read for this exam, so a repeated one is found without a search.
        m_examIndex = {exam, {}};
        for (qsizetype i = 0; i < out.size(); ++i)
            m_examIndex.rows.insert(out.at(i).id, i);
    }
    for (const YAML::Node &item : *list) {
        std::optional<BankSource::Question> question = readQuestion(file, item);
        if (!question)
            continue;
        const auto known = m_examIndex.rows.constFind(question->id);
        if (known != m_examIndex.rows.cend()) {
            const BankSource::Question *first = &out.at(*known);
            m_errors.append({file, question->line,
                             QStringLiteral("duplicate id %1 in exam %2 (first at %3:%4)")
                                 .arg(question->id)
                                 .arg(exam)
                                 .arg(first->file)
                                 .arg(first->line)});
            continue;
        }
        m_examIndex.rows.insert(question->id, out.size());
        out.append(*question);
    }
}

std::optional<BankSource::Question> BankSourceReader::readQuestion(const QString &file,
                                                                   const YAML::Node &node)
{
    Entries fields;
    if (!entries(file, node, QStringLiteral("a question"),
                 {QStringLiteral("id"), QStringLiteral("category"), QStringLiteral("type"),
                  QStringLiteral("question"), QStringLiteral("answers"),
                  QStringLiteral("explanation"), QStringLiteral("exhibit")},
                 fields))
        return std::nullopt;

    const int errorsBefore = int(m_errors.size());
    BankSource::Question q;
    q.file = file;
    q.line = lineOf(node.Mark());
    if (const auto id = required(file, node, fields, QStringLiteral("id"))) {
        q.line = lineOf(id->Mark());
        if (const auto value = integer(file, *id, QStringLiteral("id"))) {
            if (*value < std::numeric_limits<qint32>::min() ||
                *value > std::numeric_limits<qint32>::max())
                error(file, id->Mark(),
                      QStringLiteral("id %1 does not fit in 32 bits").arg(*value));
            q.id = qint32(*value);
        }
    }
    if (const auto category = required(file, node, fields, QStringLiteral("category"))) {
        if (const auto value = integer(file, *category, QStringLiteral("category"))) {
            const qsizetype count = m_source.categories.size();
            if (*value < 0 || *value >= count)
                error(file, category->Mark(),
                      QStringLiteral("category %1 is out of range: bank.yaml "
                                     "names %2 categories (0 to %3)")
                          .arg(*value)
                          .arg(count)
                          .arg(count - 1));
            q.category = int(*value);
        }
    }
    if (const auto type = text(file, node, fields, QStringLiteral("type")))
        q.type = scalarOf(fields.value(QStringLiteral("type")).second);
    q.question = text(file, node, fields, QStringLiteral("question")).value_or(QString());
    q.explanation = text(file, node, fields, QStringLiteral("explanation")).value_or(QString());
    if (const auto answers = required(file, node, fields, QStringLiteral("answers")))
        readAnswers(file, fields.value(QStringLiteral("answers")).first, *answers, q);
    if (fields.contains(QStringLiteral("exhibit")))
        readExhibit(file, fields.value(QStringLiteral("exhibit")).second, q);

    if (m_errors.size() != errorsBefore)
        return std::nullopt;
    return q;
}

void BankSourceReader::readAnswers(const QString &file, const YAML::Node &key,
                                   const YAML::Node &node, BankSource::Question &question)
{
    // Two or three answers leave the last answer rows unused (stored NULL, hidden on screen).
    const int count = node.IsSequence() ? int(node.size()) : 0;
    if (count < BankSchema::minAnswerCount || count > BankSchema::answerCount) {
        error(file, key.Mark(),
              QStringLiteral("a question needs %1 to %2 answers, found %3")
                  .arg(BankSchema::minAnswerCount)
                  .arg(BankSchema::answerCount)
                  .arg(count));
        return;
    }
    bool ok = true;
    int correct = 0;
    for (int i = 0; i < count; ++i) {
        const YAML::Node item = node[i];
        Entries fields;
        if (!entries(file, item, QStringLiteral("an answer"),
                     {QStringLiteral("text"), QStringLiteral("correct")}, fields)) {
            ok = false;
            continue;
        }
        BankSource::Answer &answer = question.answers[std::size_t(i)];
        const std::optional<QString> text = this->text(file, item, fields, QStringLiteral("text"));
        ok = ok && text.has_value();
        answer.text = text.value_or(QString());
        const std::optional<YAML::Node> mark =
            required(file, item, fields, QStringLiteral("correct"));
        const QString flag = mark && mark->IsScalar() ? scalarOf(*mark) : QString();
        if (flag == QLatin1String("true") || flag == QLatin1String("false")) {
            answer.correct = flag == QLatin1String("true");
            correct += answer.correct ? 1 : 0;
        } else {
            ok = false;
            if (mark)
                error(file, mark->Mark(), QStringLiteral("'correct' must be true or false"));
        }
    }
    if (!ok)
        return;
    if (correct == 0)
        error(file, key.Mark(), QStringLiteral("no answer is marked correct"));
    else if (BankSchema::isSingleAnswer(question.type) && correct != 1)
        error(file, key.Mark(),
              QStringLiteral("a single_answer question needs exactly one correct answer, found %1")
                  .arg(correct));
}

void BankSourceReader::readExhibit(const QString &file, const YAML::Node &node,
                                   BankSource::Question &question)
{
    if (node.IsNull())
        return;
    const QString name = node.IsScalar() ? scalarOf(node).trimmed() : QString();
    // The program looks the picture up by bare name beside the bank.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String(".") || name == QLatin1String("..")) {
        error(file, node.Mark(), QStringLiteral("'exhibit' must be a bare file name"));
        return;
    }
    if (!QFileInfo(QDir(m_source.exhibitDir).filePath(name)).isFile()) {
        error(file, node.Mark(),
              QStringLiteral("exhibit '%1' not found in %2")
                  .arg(name, QDir::toNativeSeparators(m_source.exhibitDir)));
        return;
    }
    question.exhibit = name;
}

void BankSourceReader::applyIdFilter(int exam, const QString &file, const YAML::Node &ids,
                                     QList<BankSource::Question> &questions)
{
    if (!ids.IsSequence() || ids.size() == 0) {
        error(file, ids.Mark(),
              QStringLiteral("'ids' of exam %1 must list question IDs").arg(exam));
        return;
    }
    QSet<qint64> keep;
    for (const YAML::Node &item : ids) {
        const std::optional<qint64> id = integer(file, item, QStringLiteral("an id in 'ids'"));
        if (!id)
            continue;
        if (keep.contains(*id)) {
            error(file, item.Mark(), QStringLiteral("id %1 is listed twice in 'ids'").arg(*id));
            continue;
        }
        keep.insert(*id);
        const bool found = std::any_of(questions.cbegin(), questions.cend(),
                                       [&](const auto &q) { return q.id == *id; });
        if (!found)
            error(file, item.Mark(),
                  QStringLiteral("id %1 is not in the files of exam %2").arg(*id).arg(exam));
    }
    questions.removeIf([&](const BankSource::Question &q) { return !keep.contains(q.id); });
}

void BankSourceReader::checkCategoryCoverage(const QString &file,
                                             const QMap<int, YAML::Node> &examKeys)
{
    // Missing questions would only echo the errors already found.
    if (!m_errors.isEmpty())
        return;
    for (auto exam = m_source.exams.cbegin(); exam != m_source.exams.cend(); ++exam) {
        for (int category = 0; category < m_source.categories.size(); ++category) {
            const bool covered = std::any_of(exam->cbegin(), exam->cend(),
                                             [&](const auto &q) { return q.category == category; });
            if (!covered)
                error(file, examKeys.value(exam.key()).Mark(),
                      QStringLiteral("exam %1 has no question in category %2 (\"%3\"); the score "
                                     "sheet needs at least one per category")
                          .arg(exam.key())
                          .arg(category)
                          .arg(m_source.categories.at(category)));
        }
    }
}

void BankSourceReader::error(const QString &file, const YAML::Mark &mark, const QString &message)
{
    m_errors.append({file, lineOf(mark), message});
}

QString BankSourceReader::sourcePath(const QString &relative) const
{
    return QDir::cleanPath(QDir(m_sourceDir).filePath(relative));
}
