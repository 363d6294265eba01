#include "shell/Screen.h"

#include "shell/AppContext.h"
#include "shell/ScreenManager.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

Screen::Screen(AppContext &context, QString name, Kind kind)
    : m_context(context), m_name(std::move(name)), m_kind(kind)
{
}

Screen::~Screen()
{
    if (QWidget *window = m_window) {
        m_window = nullptr;
        window->removeEventFilter(this);
        delete window;
    }
}

bool Screen::isVisible() const
{
    return m_window && m_window->isVisible();
}

void Screen::closedByFrame()
{
    m_context.screens().close(m_name);
}

void Screen::attachWindow(QWidget *window)
{
    m_window = window;
    window->setObjectName(m_name);
    window->installEventFilter(this);
}

void Screen::destroyWindow()
{
    if (!m_window)
        return;
    QWidget *window = m_window;
    m_window = nullptr;
    window->removeEventFilter(this);
    // Timers die with the window; stop them now so none fires before deletion.
    const auto timers = window->findChildren<QTimer *>();
    for (QTimer *timer : timers)
        timer->stop();
    window->hide();
    // The window may be the sender of the click that closes it.
    window->deleteLater();
    unloaded();
}

FailureHandler &Screen::failures() const
{
    return m_context.failures();
}

bool Screen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        // Only the user's close reaches here: the manager never closes windows by close().
        event->ignore();
        QPointer<Screen> alive(this);
        failures().guard([&] {
            if (alive)
                closedByFrame();
        });
        return true;
    }
    return QObject::eventFilter(watched, event);
}
