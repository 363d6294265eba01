#pragma once

#include "shell/Screen.h"

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Layout values are given in twips (1/1440 inch); turned into pixels through
// the screen's logical DPI so a layout keeps its proportions at any scale, and
// through the program's zoom factor (1.0 shows the layouts at their own size).
namespace Twips {

double zoom();
// The factor for windows created from now on; Zoom also rescales the open ones.
void setZoom(double factor);

int toPixels(int twips);
int toPixels(int twips, double dpi, double zoom);
QRect rect(int left, int top, int width, int height);
// Places a control at a layout rectangle given in twips, and keeps the rectangle
// on the control so a new zoom factor can place it again.
void place(QWidget *control, int left, int top, int width, int height);
// The twips rectangle place() kept; null when the control was placed otherwise.
QRect placedAt(const QWidget *control);
// Window flags and size policy of a screen kind; notes the zoom the window was built at.
void applyWindowKind(QWidget *window, Screen::Kind kind);

// A design font: the names of the layouts mapped to installed metric-compatible
// families (Arial -> Liberation Sans and so on), size in points at the zoom factor.
// Behind every design font stands cjkFallbackFamily, for letters the mapped family lacks.
QFont font(const QString &family, double points, bool bold = false);
QString mapFamily(const QString &family);
// The set-up installs it (fonts-wqy-microhei): Chinese and Japanese letters.
inline const QString cjkFallbackFamily = QStringLiteral("WenQuanYi Micro Hei");

// A packed colour value &H00BBGGRR&.
QColor packedColor(quint32 bgr);

} // namespace Twips
