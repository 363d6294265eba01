#pragma once

#include <QString>

// Moodle keeps question texts as HTML; the bank holds plain text shown in
// plain-text boxes. These turn one into the other without a browser engine:
// nothing is fetched and no markup is interpreted beyond line structure.
namespace HtmlText {

// Tags removed, entities decoded, paragraphs become blank lines and <br> line
// breaks; runs of white space collapse as a browser would, except in <pre>.
QString toPlain(const QString &html);

// The reverse, so that toPlain(fromPlain(t)) == t for trimmed text: special
// characters escaped, line breaks as <br>, spaces that HTML would collapse as &nbsp;.
QString fromPlain(const QString &text);

} // namespace HtmlText
