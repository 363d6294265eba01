#include "shell/zoom/Zoom.h"

#include "shell/AppContext.h"
#include "shell/Screen.h"
#include "shell/Twips.h"
#include "shell/zoom/ZoomLayout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <cmath>

namespace {

const QString settingsKey = QStringLiteral("zoom/factor");

double clamped(double factor)
{
    return qBound(Zoom::smallest, factor, Zoom::largest);
}

} // namespace

Zoom::Zoom(AppContext &context) : m_context(context)
{
    // Screens made from now on are made at this context's factor.
    Twips::setZoom(m_factor);
}

Zoom::~Zoom()
{
    Twips::setZoom(1.0);
}

const QList<double> &Zoom::steps()
{
    static const QList<double> all = {0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                      1.25, 1.5,  1.75, 2.0, 2.5, 3.0};
    return all;
}

double Zoom::nextStep(double factor, int direction)
{
    // From a factor between steps (one that fitted a window) the next step is the nearest
    // one in that direction.
    constexpr double tolerance = 0.001;
    if (direction > 0) {
        for (double step : steps()) {
            if (step > factor + tolerance)
                return step;
        }
        return largest;
    }
    for (auto step = steps().crbegin(); step != steps().crend(); ++step) {
        if (*step < factor - tolerance)
            return *step;
    }
    return smallest;
}

void Zoom::setFactor(double factor)
{
    factor = clamped(factor);
    m_context.settings().setValue(settingsKey, factor);
    apply(factor);
}

void Zoom::apply(double factor)
{
    if (qFuzzyCompare(factor, m_factor))
        return;
    m_factor = factor;
    Twips::setZoom(factor);
    for (Screen *screen : m_context.screens().loadedScreens()) {
        ZoomLayout::apply(screen->window(), factor);
        screen->zoomed();
    }
    Q_EMIT changed(factor);
}

void Zoom::zoomIn()
{
    setFactor(nextStep(m_factor, +1));
}

void Zoom::zoomOut()
{
    setFactor(nextStep(m_factor, -1));
}

double Zoom::fitFactorFor(QWidget *window)
{
    QSizeF room = window->size();
    if (window->minimumSize() == window->maximumSize() && window->screen())
        room = window->screen()->availableGeometry().size();
    return ZoomLayout::fitFactor(ZoomLayout::designExtent(window), room);
}

void Zoom::fitToWindow(QWidget *window)
{
    if (window)
        setFactor(fitFactorFor(window));
}

void Zoom::restore()
{
    bool ok = false;
    const double kept = m_context.settings().value(settingsKey, 1.0).toDouble(&ok);
    // A damaged or hand-edited value falls back to the layouts' own size.
    const bool usable = ok && std::isfinite(kept) && kept >= smallest && kept <= largest;
    apply(usable ? kept : 1.0);
}

void Zoom::listenForKeys()
{
    qApp->installEventFilter(this);
}

bool Zoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!(key->modifiers() & Qt::ControlModifier) ||
        (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    std::function<void()> action;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        action = [this] { zoomIn(); };
        break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        action = [this] { zoomOut(); };
        break;
    case Qt::Key_0:
        action = [this] { reset(); };
        break;
    case Qt::Key_F:
        action = [this, window = widget->window()] { fitToWindow(window); };
        break;
    default:
        return false;
    }
    // The shortcut check comes first: taking it keeps the keys from any control's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    action();
    return true;
}
