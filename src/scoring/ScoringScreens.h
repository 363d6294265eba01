#pragma once

class ScreenManager;

// Registers the score sheet Form3.
void registerScoringScreens(ScreenManager &screens);
