#include "tools/interchange/GiftReader.h"

#include "tools/interchange/CategoryPath.h"
#include "tools/interchange/HtmlText.h"
#include "tools/interchange/InputText.h"
#include "tools/interchange/InterchangeLimits.h"

#include <QRegularExpression>

namespace {

bool escapedAt(const QString &text, qsizetype pos)
{
    qsizetype backslashes = 0;
    for (qsizetype i = pos - 1; i >= 0 && text.at(i) == u'\\'; --i)
        ++backslashes;
    return backslashes % 2 == 1;
}

qsizetype findUnescaped(const QString &text, QStringView needle, qsizetype from)
{
    for (qsizetype at = text.indexOf(needle, from); at >= 0; at = text.indexOf(needle, at + 1)) {
        if (!escapedAt(text, at))
            return at;
    }
    return -1;
}

// One question's lines, joined, with the input line of each character kept for messages.
class Block
{
public:
    void add(int line, const QString &text)
    {
        if (!m_text.isEmpty())
            m_text += u'\n';
        m_starts.append({m_text.size(), line});
        m_text += text;
    }
    bool isEmpty() const { return m_starts.isEmpty(); }
    const QString &text() const { return m_text; }
    int firstLine() const { return m_starts.isEmpty() ? 0 : m_starts.first().second; }
    int lineAt(qsizetype offset) const
    {
        int line = firstLine();
        for (const auto &[start, number] : m_starts) {
            if (start > offset)
                break;
            line = number;
        }
        return line;
    }

private:
    QString m_text;
    QList<std::pair<qsizetype, int>> m_starts;
};

class GiftParser
{
public:
    GiftParser(const QString &file, InterchangeRead &result) : m_file(file), m_result(result) {}

    void category(const QString &path) { m_category = CategoryPath::parse(path); }
    void question(const Block &block);

private:
    void error(const Block &block, qsizetype offset, const QString &message)
    {
        m_result.errors.append({m_file, block.lineAt(offset), message});
    }
    QString text(const QString &raw, bool html) const
    {
        const QString plain = GiftReader::unescape(raw).trimmed();
        return html ? HtmlText::toPlain(plain) : plain;
    }
    bool answers(const Block &block, qsizetype offset, const QString &part, bool html,
                 InterchangeQuestion &question);

    QString m_file;
    InterchangeRead &m_result;
    QStringList m_category;
};

void GiftParser::question(const Block &block)
{
    const QString &all = block.text();
    InterchangeQuestion question;
    question.file = m_file;
    question.line = block.firstLine();
    question.category = m_category;

    qsizetype pos = 0;
    while (pos < all.size() && all.at(pos).isSpace())
        ++pos;
    if (all.mid(pos, 2) == QLatin1String("::")) {
        const qsizetype end = findUnescaped(all, u"::", pos + 2);
        if (end < 0) {
            error(block, pos, QStringLiteral("the title '::' is not closed"));
            return;
        }
        question.id = CategoryPath::idFromTitle(GiftReader::unescape(all.mid(pos + 2, end - pos - 2)));
        pos = end + 2;
    }
    static const QRegularExpression formatMarker(
        QStringLiteral("^\\s*\\[(html|moodle|plain|markdown)\\]"));
    bool html = false;
    if (const auto marker = formatMarker.match(all.mid(pos)); marker.hasMatch()) {
        html = marker.captured(1) == QLatin1String("html");
        pos += marker.capturedEnd();
    }

    const qsizetype open = findUnescaped(all, u"{", pos);
    if (open < 0) {
        if (findUnescaped(all, u"}", pos) >= 0)
            error(block, findUnescaped(all, u"}", pos), QStringLiteral("'}' without '{'"));
        else
            InterchangeLimits::skip(m_file, question.line, QStringLiteral("description (no answers)"),
                                    m_result);
        return;
    }
    const qsizetype close = findUnescaped(all, u"}", open + 1);
    if (close < 0) {
        error(block, open, QStringLiteral("'{' is not closed by '}'"));
        return;
    }
    if (const qsizetype again = findUnescaped(all, u"{", open + 1); again >= 0 && again < close) {
        error(block, again, QStringLiteral("'{' inside the answers; write \\{ for a brace"));
        return;
    }
    const QString before = text(all.mid(pos, open - pos), html);
    const QString after = text(all.mid(close + 1), html);
    // Missing-word form: the blank stands where the answers were.
    question.question = after.isEmpty() ? before : before + QStringLiteral(" _____ ") + after;
    if (findUnescaped(all, u"{", close + 1) >= 0) {
        error(block, findUnescaped(all, u"{", close + 1),
              QStringLiteral("a second set of answers: cloze questions are not GIFT"));
        return;
    }
    if (!answers(block, open + 1, all.mid(open + 1, close - open - 1), html, question))
        return;
    InterchangeLimits::accept(question, m_result);
}

bool GiftParser::answers(const Block &block, qsizetype offset, const QString &whole, bool html,
                         InterchangeQuestion &question)
{
    QString part = whole;
    if (const qsizetype general = findUnescaped(part, u"####", 0); general >= 0) {
        question.explanation = text(part.mid(general + 4), html);
        part.truncate(general);
    }
    const QString trimmed = part.trimmed();
    if (trimmed.isEmpty()) {
        InterchangeLimits::skip(m_file, question.line, QStringLiteral("essay"), m_result);
        return false;
    }
    if (trimmed.startsWith(u'#')) {
        InterchangeLimits::skip(m_file, question.line, QStringLiteral("numerical"), m_result);
        return false;
    }
    static const QRegularExpression trueFalse(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#.*)?$"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    if (const auto match = trueFalse.match(trimmed); match.hasMatch()) {
        const bool isTrue = match.captured(1).startsWith(u'T', Qt::CaseInsensitive);
        question.answers = {{QStringLiteral("True"), isTrue}, {QStringLiteral("False"), !isTrue}};
        question.type = InterchangeLimits::singleAnswer;
        return true;
    }

    struct Raw
    {
        QChar marker;
        qsizetype at;
        QString text;
    };
    QList<Raw> raws;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part.at(i);
        if ((c == u'=' || c == u'~') && !escapedAt(part, i)) {
            raws.append({c, i, QString()});
            continue;
        }
        if (raws.isEmpty()) {
            if (!c.isSpace()) {
                error(block, offset + i,
                      QStringLiteral("answers must start with '=' (right) or '~' (wrong)"));
                return false;
            }
            continue;
        }
        raws.last().text += c;
    }
    const bool anyWrong = std::any_of(raws.cbegin(), raws.cend(),
                                      [](const Raw &raw) { return raw.marker == u'~'; });
    const bool matching = std::any_of(raws.cbegin(), raws.cend(), [](const Raw &raw) {
        return findUnescaped(raw.text, u"->", 0) >= 0;
    });
    if (matching) {
        InterchangeLimits::skip(m_file, question.line, QStringLiteral("matching"), m_result);
        return false;
    }
    if (!anyWrong) {
        InterchangeLimits::skip(m_file, question.line, QStringLiteral("short answer"), m_result);
        return false;
    }

    static const QRegularExpression weight(QStringLiteral("^\\s*%(-?\\d+(?:\\.\\d+)?)%"));
    bool ok = true;
    bool weighted = false;
    for (const Raw &raw : raws) {
        QString answer = raw.text;
        if (const qsizetype feedback = findUnescaped(answer, u"#", 0); feedback >= 0)
            answer.truncate(feedback);
        double fraction = raw.marker == u'=' ? 100 : 0;
        if (answer.trimmed().startsWith(u'%')) {
            const auto match = weight.match(answer);
            if (!match.hasMatch()) {
                error(block, offset + raw.at,
                      QStringLiteral("a weight must read %n% with n from -100 to 100"));
                ok = false;
                continue;
            }
            fraction = match.captured(1).toDouble();
            if (fraction < -100 || fraction > 100) {
                error(block, offset + raw.at,
                      QStringLiteral("weight %1% is outside -100 to 100").arg(match.captured(1)));
                ok = false;
            }
            weighted = weighted || (raw.marker == u'~' && fraction > 0);
            answer = answer.mid(match.capturedEnd());
        }
        const QString shown = text(answer, html);
        if (shown.isEmpty()) {
            error(block, offset + raw.at, QStringLiteral("an answer has no text"));
            ok = false;
            continue;
        }
        question.answers.append({shown, fraction > 0});
    }
    // Weighted right answers are Moodle's check-box form, also with one of them right.
    if (weighted)
        question.type = InterchangeLimits::multipleAnswer;
    return ok;
}

} // namespace

namespace GiftReader {

QString unescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
            if (QStringView(u"~=#{}:\\").contains(next)) {
                out += next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

InterchangeRead read(const QString &file, const QByteArray &contents)
{
    InterchangeRead result;
    GiftParser parser(file, result);
    Block block;
    const auto finish = [&] {
        if (!block.isEmpty())
            parser.question(block);
        block = Block();
    };
    const QStringList lines = inputText(contents).split(u'\n');
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines.at(index);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("//")))
            continue;
        if (trimmed.isEmpty()) {
            finish();
            continue;
        }
        if (block.isEmpty() && trimmed.startsWith(QLatin1String("$CATEGORY:"))) {
            parser.category(trimmed.mid(10));
            continue;
        }
        block.add(index + 1, line);
    }
    finish();
    return result;
}

} // namespace GiftReader
