#pragma once

#include <QPixmap>
#include <QSize>

// The program's logo, drawn from the shell's resources at the size a screen shows it.
namespace Logo {

// Resource path of the picture (":/shell/logo.svg").
QString resourcePath();
QPixmap pixmap(const QSize &size);

} // namespace Logo
