#pragma once

class ScreenManager;

// Registers the answer peek Form5 and the exhibit viewer Form2C.
void registerViewerScreens(ScreenManager &screens);
