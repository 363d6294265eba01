#pragma once

#include "tools/BankSource.h"
#include "tools/SourceError.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <yaml-cpp/yaml.h>

// Reads SRC_DIR/bank.yaml and the question files it names into a BankSource,
// validating as it goes. It does not stop at the first problem: every error
// found is collected with its file and line, so an author fixes them in one pass.
class BankSourceReader
{
public:
    explicit BankSourceReader(QString sourceDir);

    // The bank; meaningful only when errors() is empty afterwards.
    BankSource read();
    const QList<SourceError> &errors() const { return m_errors; }

private:
    // Key name -> (key node, value node) of one mapping.
    using Entries = QHash<QString, std::pair<YAML::Node, YAML::Node>>;

    struct Loaded
    {
        std::optional<YAML::Node> node;
        std::optional<SourceError> error;
    };
    static Loaded parse(const QString &file);
    void preload(const YAML::Node &exams);
    std::optional<YAML::Node> load(const QString &file);
    bool entries(const QString &file, const YAML::Node &map, const QString &what,
                 const QStringList &allowed, Entries &out);
    std::optional<YAML::Node> required(const QString &file, const YAML::Node &map,
                                       const Entries &entries, const QString &key);
    std::optional<QString> text(const QString &file, const YAML::Node &map, const Entries &entries,
                                const QString &key, bool allowEmpty = false);
    std::optional<qint64> integer(const QString &file, const YAML::Node &value,
                                  const QString &what);

    void readTestInformation(const QString &file, const YAML::Node &node);
    void readCategories(const QString &file, const YAML::Node &key, const YAML::Node &node);
    void readExam(const QString &file, const YAML::Node &key, const YAML::Node &node);
    void readQuestionFile(int exam, const QString &file, QList<BankSource::Question> &out);
    std::optional<BankSource::Question> readQuestion(const QString &file, const YAML::Node &node);
    void readAnswers(const QString &file, const YAML::Node &key, const YAML::Node &node,
                     BankSource::Question &question);
    void readExhibit(const QString &file, const YAML::Node &node, BankSource::Question &question);
    void applyIdFilter(int exam, const QString &file, const YAML::Node &ids,
                       QList<BankSource::Question> &questions);
    void checkCategoryCoverage(const QString &file, const QMap<int, YAML::Node> &examKeys);

    void error(const QString &file, const YAML::Mark &mark, const QString &message);
    QString sourcePath(const QString &relative) const;

    QString m_sourceDir;
    BankSource m_source;
    QList<SourceError> m_errors;
    QHash<QString, Loaded> m_preloaded; // question files parsed ahead, by path
    struct
    {
        int exam = 0;
        QHash<qint32, qsizetype> rows; // id -> position in the exam's questions
    } m_examIndex;
};
