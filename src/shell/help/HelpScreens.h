#pragma once

class ScreenManager;

// Registers the four help screens (Form31 to Form34) and the About box (frmAbout).
void registerHelpScreens(ScreenManager &screens);
