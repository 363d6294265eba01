#pragma once

struct EditionSettings;
class ScreenManager;

// Registers every screen of the program, from every subsystem; the edition decides which
// exams have review screens.
void registerProgramScreens(ScreenManager &screens, const EditionSettings &edition);
