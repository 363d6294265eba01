#include "shell/Controls.h"

#include "shell/Twips.h"
#include "shell/resources/Logo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Controls {

namespace {

// The classic desktop's scroll-bar colour; Linux desktops have no value for it.
const QColor scrollBarGrey(212, 208, 200);
constexpr quint32 clockRed = 0x00000080;

} // namespace

QLabel *addLabel(QWidget *window, const QString &name, const QString &text, int left, int top,
                 int width, int height)
{
    auto *label = new QLabel(window);
    // Labels may show names and texts from outside, which are never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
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

QPlainTextEdit *addReadingBox(QWidget *window, const QString &name, const QFont &font, int left,
                              int top, int width, int height)
{
    auto *box = new QPlainTextEdit(window);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setFont(font);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Twips::place(box, left, top, width, height);
    return box;
}

QLabel *addClock(QWidget *window, int left, int top, int width, int height)
{
    QLabel *clock = addLabel(window, QStringLiteral("lblClock"), QStringLiteral("ClockDisplay"),
                             left, top, width, height);
    clock->setFrameShape(QFrame::Box);
    clock->setAlignment(Qt::AlignCenter);
    clock->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));
    setTextColour(clock, Twips::packedColor(clockRed));
    setBackground(clock, scrollBarGrey);
    return clock;
}

QLabel *addLogo(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *logo = new QLabel(parent);
    logo->setObjectName(name);
    Twips::place(logo, left, top, width, height);
    logo->setScaledContents(true);
    // Drawn at device pixels so a scaled screen shows it sharp.
    logo->setPixmap(Logo::pixmap(logo->size() * logo->devicePixelRatioF()));
    return logo;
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

void keepReadableWhenDisabled(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    box->setPalette(palette);
}

void showAnswerRow(QPlainTextEdit *text, const QList<QWidget *> &shown,
                   const QList<QWidget *> &chosen)
{
    const bool used = !text->toPlainText().trimmed().isEmpty();
    text->setVisible(used);
    for (QWidget *widget : shown)
        widget->setVisible(used);
    if (!used) {
        for (QWidget *widget : chosen)
            widget->setVisible(false);
    }
}

} // namespace Controls
