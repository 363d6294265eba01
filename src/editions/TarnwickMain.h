#pragma once

#include "editions/settings/EditionSettings.h"

// The whole program for one edition: shows the main window and runs until the
// exit question is answered Yes.
int runTarnwick(int argc, char **argv, const EditionSettings &edition);
