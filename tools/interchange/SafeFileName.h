#pragma once

#include <QString>
#include <functional>

// File names taken from an input never choose where a file goes: only the last
// part of the name is kept, reduced to letters, digits, '.', '_' and '-', never
// starting with a dot, and made unique with "-2", "-3" … before the extension.
namespace SafeFileName {

QString sanitise(const QString &name, const QString &fallbackStem);

// The first of name, name-2, name-3 … for which taken() is false.
QString unique(const QString &name, const std::function<bool(const QString &)> &taken);

} // namespace SafeFileName
