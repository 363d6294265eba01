#pragma once

#include <QSizeF>

class QWidget;

// Places and sizes an open window's controls and fonts again for a new zoom factor. Controls
// placed in twips are placed from their twips; others placed by hand, fonts, fixed window
// sizes and layout spacings are scaled from the size they had at zoom 1, which is noted the
// first time. Controls that a layout or a compound control arranges are left to it.
namespace ZoomLayout {

// Marks an overlay that places itself over another control (a focus frame): the zoom
// neither moves it nor counts it in the layout's extent.
void markPlacesItself(QWidget *overlay);

// The factor a window's controls were made at (Twips::applyWindowKind notes it).
void markBuilt(QWidget *window, double factor);
double builtAt(const QWidget *window);

void apply(QWidget *window, double factor);

// The room the window's layout takes at zoom 1: the far edges of the controls placed on it,
// or for a fixed-size window, or one arranged by layouts, its own size.
QSizeF designExtent(QWidget *window);

// The largest factor at which `extent` (at zoom 1) fits in `room`, in whole percent.
double fitFactor(const QSizeF &extent, const QSizeF &room);

} // namespace ZoomLayout
