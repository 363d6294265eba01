#include "bank/JetSql.h"

#include <QList>

namespace {

enum class Kind { Space, Word, Number, Literal, Name, Punct };

// A piece of the source text; replaced holds its new text once the translation changes it.
struct Token
{
    Kind kind;
    QStringView text;
    QString replaced;
    bool isReplaced = false;
    bool drop = false;
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Index just past the closing quote; a doubled quote stands for one quote character.
qsizetype scanQuoted(QStringView s, qsizetype i, QChar quote)
{
    for (++i; i < s.size(); ++i) {
        if (s[i] != quote)
            continue;
        if (i + 1 < s.size() && s[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return s.size();
}

// Jet's "..." is a string literal; SQLite would first look for a column of that name.
QString toSingleQuoted(QStringView doubleQuoted)
{
    const bool closed = doubleQuoted.size() >= 2 && doubleQuoted.endsWith(u'"');
    QString inner = doubleQuoted.mid(1, doubleQuoted.size() - (closed ? 2 : 1)).toString();
    inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    inner.replace(QStringLiteral("'"), QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

// Tokens view into s, which must outlive them.
QList<Token> tokenize(QStringView s)
{
    QList<Token> out;
    out.reserve(s.size() / 3 + 1);
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        const QChar c = s[i];
        Kind kind = Kind::Punct;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace())
                ++i;
            kind = Kind::Space;
        } else if (c == u'\'' || c == u'"') {
            i = scanQuoted(s, i, c);
            kind = Kind::Literal;
        } else if (c == u'[' || c == u'`') {
            const qsizetype close = s.indexOf(c == u'[' ? u']' : u'`', i + 1);
            i = close < 0 ? n : close + 1;
            kind = Kind::Name;
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(s[i]))
                ++i;
            kind = Kind::Word;
        } else if (c.isDigit()) {
            while (i < n && (s[i].isDigit() || s[i] == u'.'))
                ++i;
            if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                qsizetype j = i + 1;
                if (j < n && (s[j] == u'+' || s[j] == u'-'))
                    ++j;
                if (j < n && s[j].isDigit()) {
                    i = j;
                    while (i < n && s[i].isDigit())
                        ++i;
                }
            }
            kind = Kind::Number;
        } else {
            ++i;
        }
        Token token{kind, s.mid(start, i - start), {}};
        if (kind == Kind::Literal && c == u'"') {
            token.replaced = toSingleQuoted(token.text);
            token.isReplaced = true;
        }
        out.append(std::move(token));
    }
    return out;
}

class Translator
{
public:
    Translator(const QString &jet, const std::function<int()> &yesValue)
        : m_source(jet), m_tokens(tokenize(m_source)), m_yesValue(yesValue)
    {
    }

    QString run()
    {
        for (qsizetype i = 0; i < m_tokens.size(); ++i) {
            if (m_tokens[i].kind != Kind::Space)
                i = visit(i);
        }
        QString out;
        out.reserve(m_source.size() + 16);
        for (const Token &t : std::as_const(m_tokens)) {
            if (t.drop)
                continue;
            if (t.isReplaced)
                out += t.replaced;
            else
                out += t.text;
        }
        return out;
    }

private:
    // Handles the significant token at i; returns the index of the last token it consumed.
    qsizetype visit(qsizetype i)
    {
        Token &t = m_tokens[i];
        if (t.kind == Kind::Punct) {
            if (t.text == u"(") {
                ++m_depth;
            } else if (t.text == u")") {
                --m_depth;
            } else if (t.text == u"," && m_inSet && m_depth == 0) {
                m_expectTarget = true;
            } else if (t.text == u";") {
                m_inUpdate = m_inSet = m_expectTarget = false;
                m_depth = 0;
            }
            return i;
        }
        if (m_inSet && m_expectTarget) {
            m_expectTarget = false;
            return setTarget(i);
        }
        if (t.kind != Kind::Word)
            return i;
        if (m_inSet && m_depth == 0 &&
            isAnyWord(i, {"WHERE", "FROM", "RETURNING", "ORDER", "LIMIT"}))
            m_inSet = false;
        if (isWord(i, "DELETE")) {
            dropDeleteStar(i);
        } else if (isWord(i, "UPDATE")) {
            m_inUpdate = true;
        } else if (m_inUpdate && m_depth == 0 && isWord(i, "SET")) {
            m_inUpdate = false;
            m_inSet = m_expectTarget = true;
        } else {
            replaceConstant(i);
        }
        return i;
    }

    // "exam1.correctanswer1 = ..." or "[exam1].[x] = ...": SQLite takes no qualifier there.
    qsizetype setTarget(qsizetype i)
    {
        const qsizetype dot = next(i);
        if (!isNameLike(i) || !isPunct(dot, u'.'))
            return i;
        const qsizetype column = next(dot);
        if (!isNameLike(column))
            return i;
        for (qsizetype k = i; k < column; ++k)
            m_tokens[k].drop = true;
        return column;
    }

    // Jet writes "DELETE * FROM t" or "DELETE t.* FROM t"; SQLite wants "DELETE FROM t".
    void dropDeleteStar(qsizetype i)
    {
        qsizetype star = next(i);
        if (isNameLike(star) && isPunct(next(star), u'.'))
            star = next(next(star));
        if (!isPunct(star, u'*') || !isWord(next(star), "FROM"))
            return;
        for (qsizetype k = i + 1; k < next(star); ++k)
            m_tokens[k].drop = true;
        // Keep one blank between DELETE and FROM.
        if (m_tokens[i + 1].kind == Kind::Space)
            m_tokens[i + 1].drop = false;
    }

    // Only a bare word is a constant: not t.No, not No.x, not a function, not an alias.
    void replaceConstant(qsizetype i)
    {
        const bool no = isWord(i, "No") || isWord(i, "False");
        const bool yes = isWord(i, "Yes") || isWord(i, "True");
        if (!no && !yes)
            return;
        const qsizetype before = previous(i);
        const qsizetype after = next(i);
        if (isPunct(before, u'.') || isPunct(after, u'.') || isPunct(after, u'(') ||
            isWord(before, "AS"))
            return;
        m_tokens[i].isReplaced = true;
        if (no) {
            m_tokens[i].replaced = QStringLiteral("0");
            return;
        }
        const int value = m_yesValue();
        m_tokens[i].replaced =
            value < 0 ? QStringLiteral("(%1)").arg(value) : QString::number(value);
    }

    qsizetype next(qsizetype i) const
    {
        if (i < 0)
            return -1;
        for (qsizetype k = i + 1; k < m_tokens.size(); ++k) {
            if (m_tokens[k].kind != Kind::Space)
                return k;
        }
        return -1;
    }

    qsizetype previous(qsizetype i) const
    {
        for (qsizetype k = i - 1; k >= 0; --k) {
            if (m_tokens[k].kind != Kind::Space)
                return k;
        }
        return -1;
    }

    bool isWord(qsizetype i, const char *word) const
    {
        return i >= 0 && m_tokens[i].kind == Kind::Word &&
               m_tokens[i].text.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
    }

    bool isAnyWord(qsizetype i, std::initializer_list<const char *> words) const
    {
        for (const char *w : words) {
            if (isWord(i, w))
                return true;
        }
        return false;
    }

    bool isPunct(qsizetype i, QChar c) const
    {
        return i >= 0 && m_tokens[i].kind == Kind::Punct && m_tokens[i].text == c;
    }

    bool isNameLike(qsizetype i) const
    {
        return i >= 0 && (m_tokens[i].kind == Kind::Word || m_tokens[i].kind == Kind::Name);
    }

    QStringView m_source;
    QList<Token> m_tokens;
    const std::function<int()> &m_yesValue;
    int m_depth = 0;
    bool m_inUpdate = false;
    bool m_inSet = false;
    bool m_expectTarget = false;
};

} // namespace

QString JetSql::translate(const QString &jet, int yesValue)
{
    return translate(jet, std::function<int()>([yesValue] { return yesValue; }));
}

QString JetSql::translate(const QString &jet, const std::function<int()> &yesValue)
{
    return Translator(jet, yesValue).run();
}

bool JetSql::isTableName(const QString &recordSource)
{
    const QStringView text = QStringView(recordSource).trimmed();
    if (text.isEmpty())
        return false;
    if (text.front() == u'[') // one bracketed name, nothing after it
        return text.indexOf(u']') == text.size() - 1;
    if (!isWordStart(text.front()))
        return false;
    qsizetype end = 0;
    while (end < text.size() && isWordChar(text[end]))
        ++end;
    const QStringView first = text.left(end);
    for (const char *keyword : {"SELECT", "WITH", "TRANSFORM", "PARAMETERS", "VALUES"}) {
        if (first.compare(QLatin1StringView(keyword), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString JetSql::tableName(const QString &recordSource)
{
    return unquoteName(recordSource.trimmed());
}

QString JetSql::recordSourceQuery(const QString &recordSource, bool withRowid)
{
    if (!isTableName(recordSource))
        return translate(recordSource);
    return QStringLiteral("SELECT %1* FROM %2")
        .arg(withRowid ? QStringLiteral("rowid, ") : QString(), quoteName(tableName(recordSource)));
}

QString JetSql::criteriaQuery(const QString &table, const QString &criteria)
{
    return QStringLiteral("SELECT rowid, * FROM %1 WHERE (%2)")
        .arg(quoteName(table), translate(criteria));
}

QString JetSql::quoteName(const QString &name)
{
    if (!name.contains(u']'))
        return u'[' + name + u']';
    QString escaped = name;
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString JetSql::unquoteName(const QString &name)
{
    const QString t = name.trimmed();
    if (t.size() >= 2 &&
        ((t.startsWith(u'[') && t.endsWith(u']')) || (t.startsWith(u'`') && t.endsWith(u'`')) ||
         (t.startsWith(u'"') && t.endsWith(u'"'))))
        return t.mid(1, t.size() - 2);
    return t;
}
