#include "review/ReviewWidgets.h"

#include "review/ReadOnlyMark.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace ReviewWidgets {

QPlainTextEdit *addTextBox(QWidget *window, const QString &name, const QFont &font, int left,
                           int top, int width, int height)
{
    QPlainTextEdit *box = Controls::addReadingBox(window, name, font, left, top, width, height);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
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

void clearOption(QRadioButton *option)
{
    // An exclusive group keeps one option on; deselecting needs it off for a moment.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

} // namespace ReviewWidgets
