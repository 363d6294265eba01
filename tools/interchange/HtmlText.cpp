/*
 * Converts question text between HTML and plain text. toPlain scans the HTML once, left to right.
 * It passes each run of text and each recognised tag to a PlainBuilder, which collapses white
 * space, holds back block breaks until more text arrives and decodes entities through
 * decodeEntity. fromPlain goes the other way: it escapes each line and joins the lines with <br>
 * inside one paragraph. It writes spaces that HTML would collapse as &nbsp;, so toPlain reads them
 * back as spaces. The entity table and tag sets are built on first use and then only read.
 */
#include "tools/interchange/HtmlText.h"

#include <QHash>
#include <QSet>

namespace {

// toPlain's result turns every one of these into an ordinary space, after collapsing is done.
constexpr QChar nbsp(0x00A0);

// Latin-1's named entities, U+00A0 to U+00FF in order.
const char *const latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// The named entities question authors use; others stay as written.
const QHash<QString, QChar> &namedEntities()
{
    // Filled once, on the first call, by the lambda; later calls return the same map.
    static const QHash<QString, QChar> entities = [] {
        QHash<QString, QChar> map = {
            {QStringLiteral("amp"), u'&'},          {QStringLiteral("lt"), u'<'},
            {QStringLiteral("gt"), u'>'},           {QStringLiteral("quot"), u'"'},
            {QStringLiteral("apos"), u'\''},        {QStringLiteral("trade"), QChar(0x2122)},
            {QStringLiteral("ndash"), QChar(0x2013)}, {QStringLiteral("mdash"), QChar(0x2014)},
            {QStringLiteral("lsquo"), QChar(0x2018)}, {QStringLiteral("rsquo"), QChar(0x2019)},
            {QStringLiteral("ldquo"), QChar(0x201C)}, {QStringLiteral("rdquo"), QChar(0x201D)},
            {QStringLiteral("hellip"), QChar(0x2026)}, {QStringLiteral("bull"), QChar(0x2022)},
            {QStringLiteral("euro"), QChar(0x20AC)},  {QStringLiteral("larr"), QChar(0x2190)},
            {QStringLiteral("rarr"), QChar(0x2192)},  {QStringLiteral("harr"), QChar(0x2194)},
            {QStringLiteral("le"), QChar(0x2264)},    {QStringLiteral("ge"), QChar(0x2265)},
            {QStringLiteral("ne"), QChar(0x2260)},
        };
        // Entry i maps to U+00A0 + i, so index 9, "copy", gives U+00A9; the table must keep
        // exactly 96 names in code-point order.
        for (int i = 0; i < 96; ++i)
            map.insert(QLatin1String(latin1Names[i]), QChar(0xA0 + i));
        return map;
    }();
    return entities;
}

// Tags that start and end a block of their own (a blank line around it).
const QSet<QString> &paragraphTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("p"),  QStringLiteral("div"),        QStringLiteral("h1"),
        QStringLiteral("h2"), QStringLiteral("h3"),         QStringLiteral("h4"),
        QStringLiteral("h5"), QStringLiteral("h6"),         QStringLiteral("ul"),
        QStringLiteral("ol"), QStringLiteral("blockquote"), QStringLiteral("pre"),
        QStringLiteral("table")};
    return tags;
}

// Tags that put what follows on a line of its own.
const QSet<QString> &lineTags()
{
    static const QSet<QString> tags = {QStringLiteral("li"), QStringLiteral("tr"),
                                       QStringLiteral("dt"), QStringLiteral("dd")};
    return tags;
}

// The non-breaking space is not listed, so it survives collapsing as a real character.
bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Decodes one "&...;" at position i of text; returns the characters and moves i past it.
QString decodeEntity(const QString &text, qsizetype &i)
{
    // The '&' stays literal when no ';' follows or the name between them is longer than 11
    // characters. Scanning then resumes just after the '&', so "& b;" is copied as text.
    const qsizetype end = text.indexOf(u';', i + 1);
    if (end < 0 || end - i > 12) {
        ++i;
        return QStringLiteral("&");
    }
    const QString name = text.mid(i + 1, end - i - 1);
    QString decoded;
    if (name.startsWith(u'#')) {
        bool ok = false;
        // "#x41" is read as hex 0x41 and "#65" as decimal. An empty or non-numeric part makes ok
        // false.
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        // Zero, codes above U+10FFFF and surrogate codes are refused, so fromUcs4 gets one valid
        // code point. A refused reference falls through to the literal-'&' path.
        if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t c = char32_t(code);
            decoded = QString::fromUcs4(&c, 1);
        }
    } else if (const auto it = namedEntities().constFind(name); it != namedEntities().cend()) {
        decoded = *it;
    }
    // decoded stays null for an unknown name or a refused number. A found QChar always gives a
    // non-null string.
    if (decoded.isNull()) {
        ++i;
        return QStringLiteral("&");
    }
    // Continue after the ';', so "&copy;x" resumes at "x".
    i = end + 1;
    return decoded;
}

QString decodeEntities(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // i is advanced either by decodeEntity or by the i++ below, so the loop always progresses.
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == u'&')
            out += decodeEntity(text, i);
        else
            out += text.at(i++);
    }
    return out;
}

// Builds the plain text: collapsed spaces never start or end a line, and
// breaks asked for by blocks are written only when more text follows.
class PlainBuilder
{
public:
    // Preformatted text is kept whole with only entities decoded. Clearing the pending space keeps
    // one from being added before the next run.
    void text(const QString &raw, bool preformatted)
    {
        if (preformatted) {
            flushBreaks();
            m_out += decodeEntities(raw);
            m_trailingSpace = false;
            return;
        }
        QString collapsed;
        collapsed.reserve(raw.size());
        // leading records white space before the first visible character. It is not put into
        // collapsed; it becomes the separator written at the next check, unless the output is at a
        // line start.
        bool leading = false;
        bool space = false;
        for (QChar c : raw) {
            if (isHtmlSpace(c)) {
                space = true;
                continue;
            }
            if (space) {
                if (collapsed.isEmpty())
                    leading = true;
                else
                    collapsed += u' ';
            }
            space = false;
            collapsed += c;
        }
        // A run of only white space writes nothing but remembers a space. So "a", then " ", then
        // "c" (from "a</b> <b>c") gives "a c".
        if (collapsed.isEmpty()) {
            m_trailingSpace = m_trailingSpace || space;
            return;
        }
        flushBreaks();
        // A separator is never written at the start of a line or of the output.
        if ((leading || m_trailingSpace) && !atLineStart())
            m_out += u' ';
        m_out += decodeEntities(collapsed);
        // A trailing space is held back until more text follows, so it never ends a line or the
        // result.
        m_trailingSpace = space;
    }

    // The newline is written at once, after any pending block break, so two <br> in a row leave an
    // empty line.
    void lineBreak()
    {
        m_trailingSpace = false;
        flushBreaks();
        m_out += u'\n';
    }

    // At least `lines` line ends before the next text (1: new line, 2: new paragraph).
    void blockBreak(int lines)
    {
        m_trailingSpace = false;
        // max, not a sum: "</li></ul>" asks for 1 and then 2 line ends, and gets 2.
        m_pending = std::max(m_pending, lines);
    }

    // nbsp becomes a space only here, after collapsing, so the spaces protected by &nbsp; keep
    // their count. trimmed drops line ends left at either end.
    QString result()
    {
        QString text = m_out;
        text.replace(nbsp, u' ');
        return text.trimmed();
    }

private:
    bool atLineStart() const { return m_out.isEmpty() || m_out.endsWith(u'\n'); }

    // Newlines already at the end, such as those from <br>, count towards the request, and only
    // the missing ones are added. Before any output the request is dropped, so the result never
    // begins with blank lines.
    void flushBreaks()
    {
        if (m_pending == 0)
            return;
        if (!m_out.isEmpty()) {
            int present = 0;
            for (qsizetype i = m_out.size() - 1; i >= 0 && m_out.at(i) == u'\n'; --i)
                ++present;
            for (int i = present; i < m_pending; ++i)
                m_out += u'\n';
        }
        m_pending = 0;
    }

    QString m_out;
    int m_pending = 0;
    bool m_trailingSpace = false;
};

// Takes the leading letters and digits after an optional '/', lowercased: "/P class=x" gives "p"
// and "br/" gives "br". "!DOCTYPE" gives an empty name that matches no tag.
QString tagName(const QString &tag)
{
    qsizetype start = tag.startsWith(u'/') ? 1 : 0;
    qsizetype end = start;
    while (end < tag.size() && (tag.at(end).isLetterOrNumber()))
        ++end;
    return tag.mid(start, end - start).toLower();
}

} // namespace

namespace HtmlText {

// Each loop pass copies the text up to the next '<', then handles one tag or comment. Unknown tags
// add nothing, so only their content remains.
QString toPlain(const QString &html)
{
    PlainBuilder out;
    int preDepth = 0;
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype open = html.indexOf(u'<', i);
        const qsizetype textEnd = open < 0 ? html.size() : open;
        if (textEnd > i)
            out.text(html.mid(i, textEnd - i), preDepth > 0);
        if (open < 0)
            break;
        // An unterminated comment swallows the rest of the input.
        if (html.mid(open, 4) == QLatin1String("<!--")) {
            const qsizetype close = html.indexOf(QLatin1String("-->"), open + 4);
            i = close < 0 ? html.size() : close + 3;
            continue;
        }
        const qsizetype close = html.indexOf(u'>', open + 1);
        if (close < 0) {
            // A lone '<' is text, as a browser shows it.
            out.text(html.mid(open), preDepth > 0);
            break;
        }
        const QString tag = html.mid(open + 1, close - open - 1);
        const QString name = tagName(tag);
        const bool closing = tag.startsWith(u'/');
        i = close + 1;
        // The content of script and style is dropped up to the next closing tag of that name,
        // found case-insensitively. If there is none, the rest of the input is dropped.
        if (!closing && (name == QLatin1String("script") || name == QLatin1String("style"))) {
            const qsizetype end =
                html.indexOf(QStringLiteral("</%1").arg(name), i, Qt::CaseInsensitive);
            const qsizetype endClose = end < 0 ? -1 : html.indexOf(u'>', end);
            i = endClose < 0 ? html.size() : endClose + 1;
            continue;
        }
        if (name == QLatin1String("br")) {
            out.lineBreak();
        } else if (paragraphTags().contains(name)) {
            out.blockBreak(2);
            // preDepth counts nested <pre>. The max keeps a stray </pre> from making it negative.
            if (name == QLatin1String("pre"))
                preDepth = std::max(0, preDepth + (closing ? -1 : 1));
        } else if (lineTags().contains(name)) {
            out.blockBreak(1);
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            if (!closing)
                out.text(QStringLiteral(" "), false);
        }
    }
    return out.result();
}

// Each line is escaped separately; a '\r' is dropped, so CRLF and LF input give the same HTML.
QString fromPlain(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        QString html;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            switch (c.unicode()) {
            case u'&':
                html += QLatin1String("&amp;");
                break;
            case u'<':
                html += QLatin1String("&lt;");
                break;
            case u'>':
                html += QLatin1String("&gt;");
                break;
            case u'\t':
                // The tab is escaped as a reference so toPlain's collapsing does not turn it into
                // a space; the reference is decoded after collapsing.
                html += QLatin1String("&#9;");
                break;
            case u'\r':
                break;
            case u' ': {
                // A single space between words survives HTML's collapsing; no other does.
                const bool inner = i > 0 && i + 1 < line.size() && line.at(i - 1) != u' ' &&
                                   line.at(i + 1) != u' ' && line.at(i - 1) != u'\t' &&
                                   line.at(i + 1) != u'\t';
                // "a  b" gives "a&nbsp;&nbsp;b", because each space has a space on one side. A
                // space at the start or end of a line also becomes &nbsp;.
                html += inner ? QStringLiteral(" ") : QStringLiteral("&nbsp;");
                break;
            }
            default:
                // A literal non-breaking space is written as a numeric reference, not as the raw
                // character.
                if (c == nbsp)
                    html += QLatin1String("&#160;");
                else
                    html += c;
            }
        }
        lines << html;
    }
    // "a\nb" becomes "<p>a<br>\nb</p>". The newline after <br> is collapsed away by toPlain, since
    // it falls at a line start.
    return QLatin1String("<p>") + lines.join(QLatin1String("<br>\n")) + QLatin1String("</p>");
}

} // namespace HtmlText
