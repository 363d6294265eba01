/*
 * Reads a Moodle XML quiz export into InterchangeQuestions. MoodleParser walks the document once
 * with QXmlStreamReader. A question of type category sets m_category, which is copied into every
 * question after it. Multichoice and true/false questions are read element by element, their texts
 * turned into plain text, and then handed to InterchangeLimits::accept. Other types are reported
 * as skipped. Problems are collected in the shared InterchangeRead. A DOCTYPE, an undefined entity
 * or a wrong document element stops the reading.
 */
#include "tools/interchange/MoodleXmlReader.h"

#include "tools/interchange/CategoryPath.h"
#include "tools/interchange/HtmlText.h"
#include "tools/interchange/InterchangeLimits.h"

#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>

namespace {

// A text element of Moodle XML (<questiontext>, <answer>, <generalfeedback>) with its files.
struct FormattedText
{
    QString text;
    QString firstFileName;
    QByteArray firstFileData;
};

// plain_text and markdown are only trimmed, so markdown is not rendered. moodle_auto_format treats
// each newline as a break. Any other format, including an empty one, is read as HTML.
QString plainText(const QString &text, QStringView format)
{
    if (format == u"plain_text" || format == u"markdown")
        return text.trimmed();
    if (format == u"moodle_auto_format") {
        QString html = text;
        return HtmlText::toPlain(html.replace(u'\n', QLatin1String("<br>")));
    }
    return HtmlText::toPlain(text);
}

// Moodle's type names, as a teacher knows the kinds.
QString kindOf(const QString &type)
{
    static const QHash<QString, QString> kinds = {
        {QStringLiteral("multianswer"), QStringLiteral("cloze (multianswer)")},
        {QStringLiteral("shortanswer"), QStringLiteral("short answer")},
        {QStringLiteral("randomsamatch"), QStringLiteral("random short-answer matching")},
        {QStringLiteral("ddwtos"), QStringLiteral("drag and drop into text (ddwtos)")},
        {QStringLiteral("gapselect"), QStringLiteral("select missing words (gapselect)")},
    };
    if (type.isEmpty())
        return QStringLiteral("question without a type");
    // An unlisted type is shown under its Moodle name.
    return kinds.value(type, type);
}

class MoodleParser
{
public:
    MoodleParser(const QString &file, QIODevice &device, InterchangeRead &result)
        : m_file(file), m_xml(&device), m_result(result)
    {
        // Entities are never expanded from outside the file; a DTD is refused outright below.
        m_xml.setNamespaceProcessing(false);
    }

    void run();

private:
    int line() const { return int(m_xml.lineNumber()); }
    void error(int line, const QString &message) { m_result.errors.append({m_file, line, message}); }
    void question();
    FormattedText formatted();
    QString childText(); // the <text> of an element such as <name> or <category>
    bool fraction(double &value);

    QString m_file;
    QXmlStreamReader m_xml;
    InterchangeRead &m_result;
    QStringList m_category;
};

// The first start element is the document element. Inside it, elements other than <question> are
// skipped with everything they contain.
void MoodleParser::run()
{
    bool root = false;
    while (!m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::DTD:
            error(line(), QStringLiteral("a DOCTYPE is not accepted in Moodle XML"));
            return;
        case QXmlStreamReader::EntityReference:
            error(line(), QStringLiteral("entity '&%1;' is not defined")
                              .arg(m_xml.name().toString()));
            return;
        case QXmlStreamReader::StartElement:
            if (!root) {
                root = true;
                if (m_xml.name() != u"quiz") {
                    error(line(), QStringLiteral("the document element must be <quiz>, not <%1>")
                                      .arg(m_xml.name().toString()));
                    return;
                }
            } else if (m_xml.name() == u"question") {
                question();
            } else {
                m_xml.skipCurrentElement();
            }
            break;
        default:
            break;
        }
    }
    // readNext stops on an error, so the error is reported once, after the loop.
    if (m_xml.hasError())
        error(line(), QStringLiteral("not well-formed XML: %1").arg(m_xml.errorString()));
    else if (!root)
        error(line(), QStringLiteral("no <quiz> element"));
}

// Called at a <question> start element; each branch reads up to that question's end element.
void MoodleParser::question()
{
    const QString type = m_xml.attributes().value(QLatin1String("type")).toString();
    InterchangeQuestion q;
    q.file = m_file;
    q.line = line();
    q.category = m_category;

    // A category question only changes m_category for the questions after it.
    if (type == QLatin1String("category")) {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"category")
                m_category = CategoryPath::parse(childText());
            else
                m_xml.skipCurrentElement();
        }
        return;
    }
    // Reported as skipped only when skipping its content raised no XML error; otherwise run
    // reports the error.
    if (type != QLatin1String("multichoice") && type != QLatin1String("truefalse")) {
        m_xml.skipCurrentElement();
        if (!m_xml.hasError())
            InterchangeLimits::skip(m_file, q.line, kindOf(type), m_result);
        return;
    }

    // Any error recorded while reading this question, such as a bad fraction or a bad file,
    // discards the whole question.
    const qsizetype errorsBefore = m_result.errors.size();
    bool single = true;
    bool hasText = false;
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        if (name == u"name") {
            q.id = CategoryPath::idFromTitle(childText());
        } else if (name == u"questiontext") {
            const FormattedText text = formatted();
            hasText = true;
            q.question = text.text;
            q.exhibitName = text.firstFileName;
            q.exhibitData = text.firstFileData;
        } else if (name == u"generalfeedback") {
            q.explanation = formatted().text;
        } else if (name == u"single") {
            const QString value = m_xml.readElementText().trimmed().toLower();
            single = value == QLatin1String("true") || value == QLatin1String("1");
        } else if (name == u"answer") {
            // The line is taken before fraction and formatted move the reader past the element.
            const int at = line();
            double value = 0;
            const bool ok = fraction(value);
            const FormattedText text = formatted();
            if (!ok)
                continue;
            if (text.text.isEmpty())
                error(at, QStringLiteral("an answer has no text"));
            // A positive fraction marks the answer right. Zero or a negative fraction marks it
            // wrong, so fractions 50 and 50 give two right answers.
            q.answers.append({text.text, value > 0});
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (m_xml.hasError() || m_result.errors.size() != errorsBefore)
        return;
    if (!hasText) {
        error(q.line, QStringLiteral("the question has no <questiontext>"));
        return;
    }
    if (type == QLatin1String("truefalse")) {
        // Moodle writes the answers "true" and "false"; the exam shows True before False.
        std::optional<bool> trueIsRight;
        // The answer named true decides both. With true at fraction 0 and false at 100, True is
        // wrong and False is right.
        for (const auto &answer : std::as_const(q.answers)) {
            if (answer.text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                trueIsRight = answer.correct;
        }
        // Exactly two answers, one of them "true" in any case; the other's text is not checked.
        if (q.answers.size() != 2 || !trueIsRight) {
            error(q.line, QStringLiteral("a true/false question needs the answers true and false"));
            return;
        }
        q.answers = {{QStringLiteral("True"), *trueIsRight}, {QStringLiteral("False"), !*trueIsRight}};
        q.type = InterchangeLimits::singleAnswer;
    } else if (!single) {
        // <single>false</single> is Moodle's check-box form, also with one right answer.
        q.type = InterchangeLimits::multipleAnswer;
    }
    InterchangeLimits::accept(q, m_result);
}

// A missing fraction counts as 0, a wrong answer. "abc" or 150 is an error.
bool MoodleParser::fraction(double &value)
{
    const QString text = m_xml.attributes().value(QLatin1String("fraction")).toString().trimmed();
    bool ok = text.isEmpty();
    value = text.isEmpty() ? 0 : text.toDouble(&ok);
    if (!ok || value < -100 || value > 100) {
        error(line(), QStringLiteral("fraction '%1' is not a number from -100 to 100").arg(text));
        return false;
    }
    return true;
}

FormattedText MoodleParser::formatted()
{
    const QString format = m_xml.attributes().value(QLatin1String("format")).toString();
    FormattedText result;
    QString raw;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"text") {
            raw = m_xml.readElementText();
        } else if (m_xml.name() == u"file") {
            const int at = line();
            const QString name = m_xml.attributes().value(QLatin1String("name")).toString();
            const QString encoding = m_xml.attributes().value(QLatin1String("encoding")).toString();
            QByteArray data = m_xml.readElementText().toLatin1();
            data.removeIf([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
            // Once a file is kept, later ones are ignored without checks.
            if (!result.firstFileName.isNull())
                continue;
            if (encoding != QLatin1String("base64")) {
                error(at, QStringLiteral("file '%1' is not base64-encoded").arg(name));
                continue;
            }
            const auto decoded = QByteArray::fromBase64Encoding(
                data, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded || name.trimmed().isEmpty()) {
                error(at, QStringLiteral("file '%1' is not valid base64 data with a name").arg(name));
                continue;
            }
            result.firstFileName = name;
            result.firstFileData = *decoded;
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // The format comes from the enclosing element's attribute, read before its children.
    result.text = plainText(raw, format);
    return result;
}

// Returns the last <text> child, or an empty string when there is none.
QString MoodleParser::childText()
{
    QString text;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"text")
            text = m_xml.readElementText();
        else
            m_xml.skipCurrentElement();
    }
    return text;
}

} // namespace

namespace MoodleXmlReader {

InterchangeRead read(const QString &file, QIODevice &device)
{
    InterchangeRead result;
    MoodleParser(file, device, result).run();
    return result;
}

} // namespace MoodleXmlReader
