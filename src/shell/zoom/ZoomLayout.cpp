#include "shell/zoom/ZoomLayout.h"

#include "shell/Twips.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>
#include <cmath>

namespace {

const char *const builtProperty = "tarnwickZoomBuilt";
const char *const pointsProperty = "tarnwickDesignPoints";
const char *const rectProperty = "tarnwickDesignRect";
const char *const sizeProperty = "tarnwickDesignSize";
const char *const minimumProperty = "tarnwickDesignMinimum";
const char *const maximumProperty = "tarnwickDesignMaximum";
const char *const spacingProperty = "tarnwickDesignSpacing";
const char *const placesItselfProperty = "tarnwickPlacesItself";
const char *const marginsProperty = "tarnwickDesignMargins";

int scaled(double value, double factor)
{
    return int(std::lround(value * factor));
}

// A value's size at zoom 1, noted on the object the first time it is asked for.
template <class T, class Current>
T designValue(QObject *object, const char *property, double built, Current current)
{
    const QVariant noted = object->property(property);
    if (noted.isValid())
        return noted.value<T>();
    const T value = current(built);
    object->setProperty(property, QVariant::fromValue(value));
    return value;
}

// Controls a program places by hand: the window's own, and those inside plain containers
// without a layout. A scroll area's viewport, a table's headers and the like belong to
// their control.
bool placedByProgram(const QWidget *widget, const QWidget *window)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || widget->isWindow() || parent->layout() ||
        widget->property(placesItselfProperty).toBool())
        return false;
    if (parent == window)
        return true;
    const char *kind = parent->metaObject()->className();
    return qstrcmp(kind, "QWidget") == 0 || qstrcmp(kind, "QFrame") == 0;
}

void rescaleFont(QWidget *widget, QWidget *window, double built, double factor)
{
    const bool own = widget->testAttribute(Qt::WA_SetFont);
    if (!own && widget != window)
        return;
    QFont font = own ? widget->font() : QApplication::font();
    if (font.pointSizeF() <= 0)
        return;
    const double design =
        designValue<double>(widget, pointsProperty, own ? built : 1.0,
                            [&font](double at) { return font.pointSizeF() / at; });
    font.setPointSizeF(design * factor);
    widget->setFont(font);
}

void rescaleGeometry(QWidget *widget, double built, double factor)
{
    const QRect twips = Twips::placedAt(widget);
    if (!twips.isNull()) {
        widget->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
        return;
    }
    const QRectF design = designValue<QRectF>(widget, rectProperty, built, [widget](double at) {
        const QRect now = widget->geometry();
        return QRectF(now.x() / at, now.y() / at, now.width() / at, now.height() / at);
    });
    widget->setGeometry(scaled(design.x(), factor), scaled(design.y(), factor),
                        scaled(design.width(), factor), scaled(design.height(), factor));
}

int scaledLimit(double design, double factor)
{
    return design >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX
                                     : qMin(QWIDGETSIZE_MAX, scaled(design, factor));
}

void rescaleLimits(QWidget *widget, double built, double factor)
{
    const QSizeF minimum = designValue<QSizeF>(widget, minimumProperty, built, [widget](double at) {
        return QSizeF(widget->minimumSize()) / at;
    });
    const QSizeF maximum = designValue<QSizeF>(widget, maximumProperty, built, [widget](double at) {
        const QSize now = widget->maximumSize();
        return QSizeF(now.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : now.width() / at,
                      now.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : now.height() / at);
    });
    if (!minimum.isNull())
        widget->setMinimumSize(scaled(minimum.width(), factor), scaled(minimum.height(), factor));
    if (maximum.width() < QWIDGETSIZE_MAX || maximum.height() < QWIDGETSIZE_MAX)
        widget->setMaximumSize(scaledLimit(maximum.width(), factor),
                               scaledLimit(maximum.height(), factor));
}

void rescaleLayout(QLayout *layout, double built, double factor)
{
    const double spacing = designValue<double>(
        layout, spacingProperty, built, [layout](double at) { return layout->spacing() / at; });
    if (spacing >= 0)
        layout->setSpacing(scaled(spacing, factor));
    const QRectF margins = designValue<QRectF>(layout, marginsProperty, built, [layout](double at) {
        const QMargins m = layout->contentsMargins();
        return QRectF(m.left() / at, m.top() / at, m.right() / at, m.bottom() / at);
    });
    layout->setContentsMargins(scaled(margins.x(), factor), scaled(margins.y(), factor),
                               scaled(margins.width(), factor), scaled(margins.height(), factor));
}

bool hasFixedSize(const QWidget *window)
{
    return window->minimumSize() == window->maximumSize();
}

} // namespace

namespace ZoomLayout {

void markBuilt(QWidget *window, double factor)
{
    window->setProperty(builtProperty, factor);
}

void markPlacesItself(QWidget *overlay)
{
    overlay->setProperty(placesItselfProperty, true);
}

double builtAt(const QWidget *window)
{
    const QVariant built = window->property(builtProperty);
    return built.isValid() ? built.toDouble() : 1.0;
}

void apply(QWidget *window, double factor)
{
    const double built = builtAt(window);
    if (qFuzzyCompare(built, factor))
        return;
    // Fonts first: controls that size themselves by their text then see the new font.
    rescaleFont(window, window, built, factor);
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls)
        rescaleFont(control, window, built, factor);
    for (QWidget *control : controls) {
        if (placedByProgram(control, window))
            rescaleGeometry(control, built, factor);
        else if (!control->isWindow() && control->parentWidget() &&
                 control->parentWidget()->layout())
            rescaleLimits(control, built, factor);
    }
    for (QLayout *layout : window->findChildren<QLayout *>())
        rescaleLayout(layout, built, factor);
    if (hasFixedSize(window)) {
        const QSizeF design = designValue<QSizeF>(window, sizeProperty, built, [window](double at) {
            return QSizeF(window->size()) / at;
        });
        window->setFixedSize(scaled(design.width(), factor), scaled(design.height(), factor));
    }
    markBuilt(window, factor);
}

QSizeF designExtent(QWidget *window)
{
    const double built = builtAt(window);
    if (hasFixedSize(window))
        return QSizeF(window->size()) / built;
    // A layout flows into whatever room it gets; the least it needs is what must fit.
    if (window->layout())
        return QSizeF(window->layout()->minimumSize()) / built;
    QSizeF extent;
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A control kept hidden (a note with nothing to say) takes no room.
        if (control->isWindow() || control->isHidden() ||
            control->property(placesItselfProperty).toBool())
            continue;
        const QRect now = control->geometry();
        extent = extent.expandedTo(QSizeF(now.x() + now.width(), now.y() + now.height()) / built);
    }
    return extent;
}

double fitFactor(const QSizeF &extent, const QSizeF &room)
{
    if (extent.isEmpty() || room.isEmpty())
        return 1.0;
    const double factor = qMin(room.width() / extent.width(), room.height() / extent.height());
    return std::floor(factor * 100.0 + 1e-9) / 100.0;
}

} // namespace ZoomLayout
