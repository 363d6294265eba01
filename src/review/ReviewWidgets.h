#pragma once

#include "shell/Controls.h"

#include <QString>

class QCheckBox;
class QFont;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

// The controls the review screens share, placed in twips like every screen's.
namespace ReviewWidgets {

// The layout both review screens share, in twips on the exam screen's grid: the reading
// column at the left, the exhibit and the buttons at the right.
inline constexpr int columnLeft = 120;
inline constexpr int columnWidth = 9255;
inline constexpr int buttonLeft = 9600;
inline constexpr int buttonWidth = 2175;
inline constexpr int markWidth = 375;
inline constexpr int markHeight = 495;

inline const QString mainWindow = QStringLiteral("Form1");

using Controls::addButton;
using Controls::addClock;
using Controls::addLabel;
using Controls::setBackground;
using Controls::setTextColour;

// A multi-line box for reading, white ground, vertical scroll bar.
QPlainTextEdit *addTextBox(QWidget *window, const QString &name, const QFont &font, int left,
                           int top, int width, int height);
// A one-line box for reading.
QLineEdit *addLineBox(QWidget *window, const QString &name, int left, int top, int width,
                      int height);
// Mark boxes without caption that show a mark and ignore clicks and keys.
QCheckBox *addMark(QWidget *window, const QString &name, int left, int top, int width, int height);
QRadioButton *addOption(QWidget *window, const QString &name, int left, int top, int width,
                        int height);
// Deselects an option button of an exclusive group.
void clearOption(QRadioButton *option);

} // namespace ReviewWidgets
