#include "exam/FocusMark.h"

#include "shell/zoom/ZoomLayout.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

constexpr int margin = 3; // pixels outside the control
constexpr int pen = 2;
const QColor markColour(0, 84, 166);

} // namespace

FocusMark::FocusMark(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // It follows the focused control, which the zoom places.
    ZoomLayout::markPlacesItself(this);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
    follow(QApplication::focusWidget());
}

void FocusMark::follow(QWidget *now)
{
    if (m_target)
        m_target->removeEventFilter(this);
    const bool ours = now && now != parentWidget() && parentWidget()->isAncestorOf(now);
    m_target = ours ? now : nullptr;
    if (m_target)
        m_target->installEventFilter(this);
    place();
}

void FocusMark::place()
{
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    const QPoint topLeft = m_target->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(topLeft, m_target->size()).adjusted(-margin, -margin, margin, margin));
    raise();
    show();
    update();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(markColour, pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
}
