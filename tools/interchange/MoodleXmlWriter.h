#pragma once

#include "tools/interchange/InterchangeQuestion.h"

// Moodle XML of questions in the order given: a category question wherever the
// category changes, texts as HTML, the exhibit embedded as a base64 <file>
// shown by an <img> in the question text.
namespace MoodleXmlWriter {

QByteArray write(const QList<InterchangeQuestion> &questions);

} // namespace MoodleXmlWriter
