#pragma once

#include <QString>

// The per-user data folder: $XDG_DATA_HOME/tarnwick, by default
// ~/.local/share/tarnwick. Not created here; callers make it when they write.
QString userDataDir();
