#pragma once

#include <QPointer>
#include <QWidget>

// A frame drawn around whichever control of its window has the keyboard focus. Read-only
// text boxes show no cursor and caption-less buttons no focus rectangle, so without it Tab
// would seem to get lost. It lies above the controls and lets every click through.
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    explicit FocusMark(QWidget *window);

    // The control framed now; null while none of this window's controls has the focus.
    QWidget *target() const { return m_target; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *now);
    void place();

    QPointer<QWidget> m_target;
};
