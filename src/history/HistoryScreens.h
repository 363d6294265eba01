#pragma once

class AppContext;
class ScreenManager;

// The exam history screen, on the per-user history file.
void registerHistoryScreens(ScreenManager &screens);

// Every scored exam goes into the per-user history from now on.
void installHistoryRecorder(AppContext &context);
