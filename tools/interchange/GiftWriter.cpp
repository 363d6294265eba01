#include "tools/interchange/GiftWriter.h"

#include "tools/interchange/CategoryPath.h"
#include "tools/interchange/InterchangeLimits.h"

#include <algorithm>

namespace GiftWriter {

QString escape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\r') {
            continue;
        } else {
            if (QStringView(u"~=#{}:\\").contains(c))
                out += u'\\';
            out += c;
        }
    }
    return out;
}

QString shareOf(int right)
{
    const double share = 100.0 / std::max(1, right);
    return QString::number(share, 'g', 7);
}

QByteArray write(const QList<InterchangeQuestion> &questions)
{
    QString out = QStringLiteral("// Multiple-choice questions exported by drova-bank.\n\n");
    QStringList category;
    bool first = true;
    for (const InterchangeQuestion &q : questions) {
        if (first || q.category != category) {
            out += QStringLiteral("$CATEGORY: %1\n\n").arg(CategoryPath::format(q.category));
            category = q.category;
            first = false;
        }
        out += QStringLiteral("::%1:: %2 {\n").arg(q.id).arg(escape(q.question));
        const bool single = q.type == InterchangeLimits::singleAnswer;
        const auto right = std::count_if(q.answers.cbegin(), q.answers.cend(),
                                         [](const auto &answer) { return answer.correct; });
        for (const InterchangeQuestion::Answer &answer : q.answers) {
            if (single)
                out += answer.correct ? u'=' : u'~';
            else
                out += answer.correct ? QStringLiteral("~%%1%").arg(shareOf(int(right)))
                                      : QStringLiteral("~%-100%");
            out += escape(answer.text) + u'\n';
        }
        if (!q.explanation.isEmpty())
            out += QStringLiteral("####%1\n").arg(escape(q.explanation));
        out += QStringLiteral("}\n\n");
    }
    return out.toUtf8();
}

} // namespace GiftWriter
