#include "exam/AnswerOption.h"

AnswerOption::AnswerOption(QWidget *parent) : QRadioButton(parent) {}

void AnswerOption::focusInEvent(QFocusEvent *event)
{
    // The button's own handler takes Tab away from the group's other buttons; skip it.
    QWidget::focusInEvent(event);
}
