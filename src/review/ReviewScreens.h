#pragma once

struct EditionSettings;
class ScreenManager;

// Registers the review screens of the exams the edition offers: the wrong-answer reviews
// Form41.. and the full review browsers Form11.. (the demo: Form41 and Form11 only).
void registerReviewScreens(ScreenManager &screens, const EditionSettings &edition);
