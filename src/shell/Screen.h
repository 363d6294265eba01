#pragma once

#include "shell/GuardedSlot.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class AppContext;
class QCloseEvent;

// One screen of the program. The instance (this object and the variables of
// subclasses) outlives its window: close destroys the window and its controls,
// record views and timers but keeps the instance; discard drops the instance.
class Screen : public QObject
{
    Q_OBJECT
public:
    enum class Kind {
        FullScreen,         // opens maximised
        FixedDialog,        // fixed size, title bar with close button, no min/max
        FixedDialogNoTitle, // fixed size, no title bar at all
    };

    Screen(AppContext &context, QString name, Kind kind);
    ~Screen() override;

    const QString &name() const { return m_name; }
    Kind kind() const { return m_kind; }
    QWidget *window() const { return m_window; }
    bool isLoaded() const { return m_window != nullptr; }
    bool isVisible() const;
    AppContext &context() const { return m_context; }

protected:
    friend class ScreenManager;
    friend class Zoom;

    // Every handler a screen connects runs through the program's failure handling, so no
    // exception travels back through Qt's code. It hides QObject::connect on purpose.
    // Sender and receiver may be given as plain pointers or as QPointers, as with Qt's own.
    template <class Signal, class ReceiverPointer, class Slot>
    QMetaObject::Connection
    connect(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal signal,
            const ReceiverPointer &receiver, Slot slot)
    {
        auto *target = GuardedSlot::rawPointer(receiver);
        return QObject::connect(sender, signal, target,
                                GuardedSlot::wrap(failures(), target, std::move(slot)));
    }
    // The same for a sender held by QPointer.
    template <class Sender, class Signal, class Receiver, class Slot>
    QMetaObject::Connection connect(const QPointer<Sender> &sender, Signal signal,
                                    Receiver *receiver, Slot slot)
    {
        return connect(sender.data(), signal, receiver, std::move(slot));
    }
    FailureHandler &failures() const;

    // Runs once per instance, before the first load.
    virtual void initialise() {}
    // Creates the window with every control at its layout values.
    virtual QWidget *createWindow() = 0;
    // The load step, after the controls exist.
    virtual void load() {}
    // Bound record views open and present their first row (after load).
    virtual void openRecordViews() {}
    // The window's own close button was used. The default closes the screen.
    virtual void closedByFrame();
    // The window and its controls are gone; drop pointers into them.
    virtual void unloaded() {}
    // The zoom factor changed and the controls were placed and sized again; what the
    // screen drew for the old size (a picture, a font it keeps) is made again here.
    virtual void zoomed() {}

private:
    void attachWindow(QWidget *window);
    void destroyWindow();
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppContext &m_context;
    QString m_name;
    Kind m_kind;
    QPointer<QWidget> m_window;
    bool m_initialised = false;
};
