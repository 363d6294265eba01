#pragma once

#include <QString>

// A number of seconds as hh:mm:ss, for the clocks of the exam, the answer peek and the
// review browsers. Valid counts run from 0 to 32767 (09:06:07); counts outside are clamped.
QString ClockText(int seconds);
