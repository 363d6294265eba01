#pragma once

#include "exam/TimeWarnings.h"

class QLabel;

// How a clock and its notice look once time runs low: amber at 10 minutes, red at 5.
namespace ClockWarningStyle {

void apply(QLabel *clock, TimeWarnings::Level level);
// Shows the level's notice in the label, or hides it for no warning.
void showNotice(QLabel *notice, TimeWarnings::Level level);

} // namespace ClockWarningStyle
