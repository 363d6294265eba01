#pragma once

#include <QPoint>

// A check box or option button that shows a mark but never takes one: the review screens
// show stored marks for reading, and a box that toggled under a click would tell the
// candidate something the bank does not hold. The program still sets it.
template <class Button> class ReadOnlyMark : public Button
{
public:
    explicit ReadOnlyMark(QWidget *parent) : Button(parent) { this->setFocusPolicy(Qt::NoFocus); }

protected:
    // No press under the mouse, and no change by any click (mouse, keys or shortcut).
    bool hitButton(const QPoint &) const override { return false; }
    void nextCheckState() override {}
};
