#pragma once

#include <QRadioButton>

// An option button of the exam screen's answers. Qt lets Tab reach only one button of an
// exclusive group; here every answer stays reachable in order, as the check boxes are.
class AnswerOption : public QRadioButton
{
    Q_OBJECT
public:
    explicit AnswerOption(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
