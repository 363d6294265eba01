#pragma once

#include "tools/interchange/InterchangeQuestion.h"

// GIFT, as Moodle reads it: questions separated by blank lines, "//" comment
// lines, "$CATEGORY: path", "::title::", answers in braces with "=" right,
// "~" wrong, "%n%" weights, "#" feedback and "####" general feedback.
namespace GiftReader {

InterchangeRead read(const QString &file, const QByteArray &contents);

// Removes GIFT's backslash escapes; "\n" becomes a line break.
QString unescape(const QString &text);

} // namespace GiftReader
