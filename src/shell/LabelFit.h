#pragma once

#include <QStringList>

class QLabel;

// The design fonts map to installed families that run a little wider; shrinks a label's
// font until every text it will show fits its box, so nothing is cut off.
void fitLabelFont(QLabel *label, const QStringList &texts);
