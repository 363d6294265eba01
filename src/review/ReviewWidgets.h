#pragma once

#include <QString>

class QCheckBox;
class QColor;
class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls the review screens share, placed in twips like every screen's.
namespace ReviewWidgets {

QLabel *addLabel(QWidget *window, const QString &name, const QString &text, int left, int top,
                 int width, int height);
QPushButton *addButton(QWidget *window, const QString &name, const QString &text, int left, int top,
                       int width, int height);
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
// The bordered count-up clock label: dark red on the classic scroll-bar grey.
QLabel *addClock(QWidget *window, int left, int top, int width, int height);

void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);
// Deselects an option button of an exclusive group.
void clearOption(QRadioButton *option);

} // namespace ReviewWidgets
