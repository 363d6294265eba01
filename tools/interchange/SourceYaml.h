#pragma once

#include "tools/interchange/InterchangeQuestion.h"

#include <QByteArray>
#include <QList>

// Writes bank sources as authors write them: block text for several lines,
// quoted text otherwise, one question after another in input order.
namespace SourceYaml {

struct SourceQuestion
{
    qint32 id = 0;
    int category = 0;
    const InterchangeQuestion *content = nullptr;
    QString exhibit; // bare file name in the exhibits folder; empty: none
};

QByteArray questionFile(const QList<SourceQuestion> &questions);

} // namespace SourceYaml
