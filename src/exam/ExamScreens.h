#pragma once

class ScreenManager;

// Registers the screens of exam taking.
void registerExamScreens(ScreenManager &screens);
