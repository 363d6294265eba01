#pragma once

#include "tools/interchange/InterchangeQuestion.h"

// Aiken: a question on its own line(s), answers "A. text" or "A) text", then
// "ANSWER: X". One right answer per question; no categories, no explanations.
namespace AikenReader {

InterchangeRead read(const QString &file, const QByteArray &contents);

} // namespace AikenReader
