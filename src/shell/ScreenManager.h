#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class AppContext;
class Screen;

// Screens by name, each at most once, with the four screen operations.
class ScreenManager : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<Screen>(AppContext &)>;

    explicit ScreenManager(AppContext &context);
    ~ScreenManager() override;

    void registerScreen(const QString &name, Factory factory);
    bool isRegistered(const QString &name) const;

    // Creates the instance if needed (initialise step), loads it if needed
    // (window, load step, record views), then makes it visible, in front, focused.
    Screen *show(const QString &name);
    // Invisible; everything kept.
    void hide(const QString &name);
    // Window, controls, record views and timers destroyed; the instance stays.
    void close(const QString &name);
    // The instance is released; the next show starts afresh.
    void discard(const QString &name);
    // Discards every screen (program end).
    void discardAll();

    Screen *instance(const QString &name) const;
    template <class T> T *instanceAs(const QString &name) const
    {
        return qobject_cast<T *>(instance(name));
    }
    bool isLoaded(const QString &name) const;
    // Every screen whose window exists, shown or hidden.
    QList<Screen *> loadedScreens() const;
    bool isVisible(const QString &name) const;

private:
    AppContext &m_context;
    QHash<QString, Factory> m_factories;
    QHash<QString, Screen *> m_instances; // owned; released with deleteLater
};
