#pragma once

#include "tools/interchange/InterchangeQuestion.h"

class QIODevice;

// Moodle XML (<quiz> of <question type="...">), read with QXmlStreamReader:
// multichoice and truefalse questions, category questions, HTML texts, the
// first base64 <file> of a question text. A DOCTYPE is refused, so no entity
// is ever expanded and nothing outside the file is read.
namespace MoodleXmlReader {

InterchangeRead read(const QString &file, QIODevice &device);

} // namespace MoodleXmlReader
