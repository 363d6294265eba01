#include "review/ReviewWidgets.h"

#include "review/ReadOnlyMark.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ReviewWidgets {

namespace {

// The classic desktop's scroll-bar colour; Linux desktops have no value for it.
const QColor scrollBarGrey(212, 208, 200);

} // namespace

QLabel *addLabel(QWidget *window, const QString &name, const QString &text, int left, int top,
                 int width, int height)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(label, left, top, width, height);
    return label;
}

QPushButton *addButton(QWidget *window, const QString &name, const QString &text, int left, int top,
                       int width, int height)
{
    auto *button = new QPushButton(text, window);
    button->setObjectName(name);
    Twips::place(button, left, top, width, height);
    return button;
}

QPlainTextEdit *addTextBox(QWidget *window, const QString &name, const QFont &font, int left,
                           int top, int width, int height)
{
    auto *box = new QPlainTextEdit(window);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setFont(font);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
    Twips::place(box, left, top, width, height);
    return box;
}

QLineEdit *addLineBox(QWidget *window, const QString &name, int left, int top, int width,
                      int height)
{
    auto *box = new QLineEdit(window);
    box->setObjectName(name);
    box->setReadOnly(true);
    Twips::place(box, left, top, width, height);
    return box;
}

QCheckBox *addMark(QWidget *window, const QString &name, int left, int top, int width, int height)
{
    auto *mark = new ReadOnlyMark<QCheckBox>(window);
    mark->setObjectName(name);
    Twips::place(mark, left, top, width, height);
    return mark;
}

QRadioButton *addOption(QWidget *window, const QString &name, int left, int top, int width,
                        int height)
{
    auto *option = new ReadOnlyMark<QRadioButton>(window);
    option->setObjectName(name);
    Twips::place(option, left, top, width, height);
    return option;
}

QLabel *addClock(QWidget *window, int left, int top, int width, int height)
{
    QLabel *clock = addLabel(window, QStringLiteral("lblClock"), QStringLiteral("ClockDisplay"),
                             left, top, width, height);
    clock->setFrameShape(QFrame::Box);
    clock->setAlignment(Qt::AlignCenter);
    clock->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));
    setTextColour(clock, Twips::packedColor(0x00000080));
    setBackground(clock, scrollBarGrey);
    return clock;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void clearOption(QRadioButton *option)
{
    // An exclusive group keeps one option on; deselecting needs it off for a moment.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

} // namespace ReviewWidgets
