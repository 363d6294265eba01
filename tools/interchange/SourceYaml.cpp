/*
 * Emits bank question files with yaml-cpp. questionFile() writes a questions sequence in the given
 * order, with one map per question: id, category, type, question, answers and explanation. A
 * double-quoted exhibit name is added when one is set. text() picks literal block style when
 * fitsBlock() allows it, and double quotes otherwise.
 */
#include "tools/interchange/SourceYaml.h"

#include <yaml-cpp/yaml.h>

namespace {

// Block style is chosen only for multi-line text that does not start with a space or tab. It must
// also hold no control character other than newline and tab, no carriage return or format
// character, and none of 0x85, 0x2028, 0x2029 or 0xFEFF.
bool fitsBlock(const QString &text)
{
    if (!text.contains(u'\n') || text.startsWith(u' ') || text.startsWith(u'\t'))
        return false;
    for (QChar c : text) {
        if ((c.unicode() < 0x20 && c != u'\n' && c != u'\t') || c == u'\r' ||
            c.category() == QChar::Other_Format || c == QChar(0x85) || c == QChar(0x2028) ||
            c == QChar(0x2029) || c == QChar(0xFEFF))
            return false;
    }
    return true;
}

void text(YAML::Emitter &out, const char *key, const QString &value)
{
    out << YAML::Key << key << YAML::Value;
    if (fitsBlock(value))
        out << YAML::Literal;
    else
        out << YAML::DoubleQuoted;
    out << value.toStdString();
}

} // namespace

namespace SourceYaml {

QByteArray questionFile(const QList<SourceQuestion> &questions)
{
    YAML::Emitter out;
    out.SetIndent(2);
    out << YAML::BeginMap << YAML::Key << "questions" << YAML::Value << YAML::BeginSeq;
    for (const SourceQuestion &q : questions) {
        // content is dereferenced without a check, so each SourceQuestion needs a non-null content
        // that lives through this call.
        const InterchangeQuestion &content = *q.content;
        out << YAML::BeginMap;
        out << YAML::Key << "id" << YAML::Value << q.id;
        out << YAML::Key << "category" << YAML::Value << q.category;
        out << YAML::Key << "type" << YAML::Value << content.type.toStdString();
        text(out, "question", content.question);
        out << YAML::Key << "answers" << YAML::Value << YAML::BeginSeq;
        for (const InterchangeQuestion::Answer &answer : content.answers) {
            out << YAML::BeginMap;
            text(out, "text", answer.text);
            out << YAML::Key << "correct" << YAML::Value << answer.correct;
            out << YAML::EndMap;
        }
        out << YAML::EndSeq;
        text(out, "explanation", content.explanation);
        if (!q.exhibit.isEmpty())
            out << YAML::Key << "exhibit" << YAML::Value << YAML::DoubleQuoted
                << q.exhibit.toStdString();
        out << YAML::EndMap;
    }
    out << YAML::EndSeq << YAML::EndMap;
    return QByteArray(out.c_str(), qsizetype(out.size())) + '\n';
}

} // namespace SourceYaml
