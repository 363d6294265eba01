/*
 * Serialises interchange questions into a Moodle XML quiz held in memory. write() opens a
 * QXmlStreamWriter over a QBuffer on a byte array. It writes a category question before the first
 * question, and again whenever the category list differs from the previous question's. It then
 * hands each question to question(), which writes every question as multichoice with fixed
 * grading. Its single flag and answer fractions come from the question type and the number of
 * correct answers.
 */
#include "tools/interchange/MoodleXmlWriter.h"

#include "tools/interchange/CategoryPath.h"
#include "tools/interchange/GiftWriter.h"
#include "tools/interchange/HtmlText.h"
#include "tools/interchange/InterchangeLimits.h"

#include <QBuffer>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>

namespace {

// Wraps text as <name><text>…</text></name>, the nesting used for name and category fields; here
// the text is escaped by the writer rather than put in CDATA.
void textElement(QXmlStreamWriter &xml, const QString &name, const QString &text)
{
    xml.writeStartElement(name);
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

// The HTML form of plain goes into a CDATA section, so its markup stays as markup instead of being
// escaped.
void htmlText(QXmlStreamWriter &xml, const QString &plain)
{
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(HtmlText::fromPlain(plain));
    xml.writeEndElement();
}

void question(QXmlStreamWriter &xml, const InterchangeQuestion &q)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
    textElement(xml, QStringLiteral("name"), QString::number(q.id));

    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    QString html = HtmlText::fromPlain(q.question);
    if (!q.exhibitData.isEmpty())
        html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"Exhibit\"></p>")
                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(q.exhibitName)));
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(html);
    xml.writeEndElement();
    if (!q.exhibitData.isEmpty()) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("name"), q.exhibitName);
        xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        xml.writeCharacters(QString::fromLatin1(q.exhibitData.toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("generalfeedback"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    htmlText(xml, q.explanation);
    xml.writeEndElement();
    // Fixed settings: one mark, no penalty, not hidden, answers kept in stored order and lettered
    // a, b, c.
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    const bool single = q.type == InterchangeLimits::singleAnswer;
    xml.writeTextElement(QStringLiteral("single"), single ? QStringLiteral("true") : QStringLiteral("false"));
    xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("false"));
    xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));

    // Correct answers are counted once, so every right answer of a multiple-answer question gets
    // the same shareOf value for that count.
    const auto right = std::count_if(q.answers.cbegin(), q.answers.cend(),
                                     [](const auto &answer) { return answer.correct; });
    for (const InterchangeQuestion::Answer &answer : q.answers) {
        xml.writeStartElement(QStringLiteral("answer"));
        // Single answer: 100 for the correct choice and 0 for a wrong one. Multiple answer: -100
        // for each wrong choice, and shareOf(right) for each correct one; with three correct
        // answers, all three get shareOf(3).
        const QString fraction = !answer.correct ? (single ? QStringLiteral("0") : QStringLiteral("-100"))
                                 : single        ? QStringLiteral("100")
                                                 : GiftWriter::shareOf(int(right));
        xml.writeAttribute(QStringLiteral("fraction"), fraction);
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        htmlText(xml, answer.text);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

namespace MoodleXmlWriter {

QByteArray write(const QList<InterchangeQuestion> &questions)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    QStringList category;
    // first forces a category question before the first question even if its category list is
    // empty. After that, one is written only on a change, so ungrouped input repeats category
    // elements.
    bool first = true;
    for (const InterchangeQuestion &q : questions) {
        if (first || q.category != category) {
            xml.writeStartElement(QStringLiteral("question"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
            textElement(xml, QStringLiteral("category"), CategoryPath::format(q.category));
            xml.writeEndElement();
            category = q.category;
            first = false;
        }
        question(xml, q);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace MoodleXmlWriter
