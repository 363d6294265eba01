#include "shell/ScreenManager.h"

#include "shell/Screen.h"
#include "shell/Twips.h"

#include <QPixmapCache>
#include <QScreen>
#include <QWidget>

ScreenManager::ScreenManager(AppContext &context) : m_context(context) {}

ScreenManager::~ScreenManager()
{
    for (Screen *screen : std::as_const(m_instances))
        delete screen;
}

void ScreenManager::registerScreen(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

bool ScreenManager::isRegistered(const QString &name) const
{
    return m_factories.contains(name);
}

Screen *ScreenManager::show(const QString &name)
{
    Screen *screen = m_instances.value(name);
    if (!screen) {
        const auto factory = m_factories.find(name);
        Q_ASSERT_X(factory != m_factories.end(), "ScreenManager::show", qPrintable(name));
        if (factory == m_factories.end())
            return nullptr;
        std::unique_ptr<Screen> created = (*factory)(m_context);
        screen = created.release();
        m_instances.insert(name, screen);
    }
    // A step that fails leaves the screen as if it had not run, so showing it again (after a
    // busy bank let go, say) runs it afresh.
    if (!screen->m_initialised) {
        screen->m_initialised = true;
        try {
            screen->initialise();
        } catch (...) {
            screen->m_initialised = false;
            throw;
        }
    }
    if (!screen->isLoaded()) {
        QWidget *window = screen->createWindow();
        screen->attachWindow(window);
        Twips::applyWindowKind(window, screen->kind());
        try {
            screen->load();
            screen->openRecordViews();
        } catch (...) {
            screen->destroyWindow();
            throw;
        }
    }
    // A step above may have closed or discarded the screen again.
    if (m_instances.value(name) != screen || !screen->isLoaded())
        return m_instances.value(name);
    QWidget *window = screen->window();
    if (screen->kind() == Screen::Kind::FullScreen) {
        // Fill the screen also where no window manager honours "maximised".
        if (!window->isVisible() && window->screen())
            window->setGeometry(window->screen()->availableGeometry());
        window->showMaximized();
    } else
        window->show();
    window->raise();
    window->activateWindow();
    return screen;
}

void ScreenManager::hide(const QString &name)
{
    if (Screen *screen = m_instances.value(name); screen && screen->isLoaded())
        screen->window()->hide();
}

void ScreenManager::close(const QString &name)
{
    if (Screen *screen = m_instances.value(name))
        screen->destroyWindow();
}

void ScreenManager::discard(const QString &name)
{
    Screen *screen = m_instances.take(name);
    if (!screen)
        return;
    screen->destroyWindow();
    // The discarded screen may be running the handler that discards it.
    screen->deleteLater();
    // The style keeps the pieces it painted keyed by each window's palette, which the next
    // instance of the screen does not share: without this, every exam leaves about half a
    // megabyte of them until Qt's 10 MB pixmap cache is full. Live windows repaint cheaply.
    QPixmapCache::clear();
}

void ScreenManager::discardAll()
{
    const auto names = m_instances.keys();
    for (const QString &name : names)
        discard(name);
}

Screen *ScreenManager::instance(const QString &name) const
{
    return m_instances.value(name);
}

bool ScreenManager::isLoaded(const QString &name) const
{
    const Screen *screen = m_instances.value(name);
    return screen && screen->isLoaded();
}

bool ScreenManager::isVisible(const QString &name) const
{
    const Screen *screen = m_instances.value(name);
    return screen && screen->isVisible();
}

QList<Screen *> ScreenManager::loadedScreens() const
{
    QList<Screen *> out;
    for (Screen *screen : m_instances) {
        if (screen && screen->isLoaded())
            out << screen;
    }
    return out;
}
