#include "exam/viewers/KeyMarkBox.h"

KeyMarkBox::KeyMarkBox(QWidget *parent) : QCheckBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

bool KeyMarkBox::hitButton(const QPoint &) const
{
    return false;
}
