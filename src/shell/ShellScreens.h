#pragma once

class ScreenManager;

// Registers the screens of the application shell.
void registerShellScreens(ScreenManager &screens);
