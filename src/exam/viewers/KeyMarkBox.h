#pragma once

#include <QCheckBox>

// A check box that shows a mark of the key and takes no input: clicks and keys pass it by,
// so what the peek shows is always what the key holds.
class KeyMarkBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit KeyMarkBox(QWidget *parent = nullptr);

protected:
    bool hitButton(const QPoint &pos) const override;
};
