#pragma once

class ExamScreen;
class QWidget;

// The exam screen's keys beside the access keys of its captions: A-D and 1-4 choose an
// answer, Alt+T pauses and restarts the timer. "Mark for review" (Alt+M) and "Item Review"
// (Alt+I) carry their own access keys. Ctrl with +, - and 0 stay free for the zoom.
namespace ExamKeys {

void install(ExamScreen &screen, QWidget *window);

} // namespace ExamKeys
