#pragma once

class ScreenManager;

// Registers every screen of the program, from every subsystem.
void registerProgramScreens(ScreenManager &screens);
