#pragma once

#include "tools/interchange/InterchangeQuestion.h"

// GIFT text of questions in the order given, with a $CATEGORY line wherever the
// category changes and the ID as the title. GIFT cannot carry pictures.
namespace GiftWriter {

QByteArray write(const QList<InterchangeQuestion> &questions);

QString escape(const QString &text); // GIFT's special characters and line breaks

// The weight of each of `right` right answers of a check-box question, in
// Moodle's own list of grades (100, 50, 33.33333, 25).
QString shareOf(int right);

} // namespace GiftWriter
