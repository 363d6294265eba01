#pragma once

#include <QList>
#include <QString>

class QColor;
class QFont;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Controls the screens build alike, placed in twips like every screen's.
namespace Controls {

// A caption at the top left of its box.
QLabel *addLabel(QWidget *window, const QString &name, const QString &text, int left, int top,
                 int width, int height);
QPushButton *addButton(QWidget *window, const QString &name, const QString &text, int left, int top,
                       int width, int height);
// A multi-line box with a vertical scroll bar that can be read and scrolled but not changed;
// Tab moves on instead of landing in the text.
QPlainTextEdit *addReadingBox(QWidget *window, const QString &name, const QFont &font, int left,
                              int top, int width, int height);
// The bordered clock label: dark red on the classic scroll-bar grey.
QLabel *addClock(QWidget *window, int left, int top, int width, int height);
// The program's logo, scaled to fill its box.
QLabel *addLogo(QWidget *parent, const QString &name, int left, int top, int width, int height);

// One answer row of a question screen: hidden when its text box is empty (a question
// with two or three answers leaves its last rows unused), else the text box and `shown`
// are visible again. `chosen` (check box or option button, picked by the question's type)
// is only ever hidden here, so a four-answer question looks as before.
void showAnswerRow(QPlainTextEdit *text, const QList<QWidget *> &shown,
                   const QList<QWidget *> &chosen = {});

void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);
// A box disabled so that it takes no input, whose text must still read clearly: the text
// keeps its normal dark colour on white.
void keepReadableWhenDisabled(QWidget *box);

} // namespace Controls
