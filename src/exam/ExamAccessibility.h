#pragma once

class ExamScreen;
class QWidget;
class RecordView;

// Names and descriptions for assistive technology on the exam screen. The answer buttons
// carry their answer's text and the clock its time, so a screen reader reads the question,
// the answers and the time left as the candidate moves.
namespace ExamAccessibility {

void install(ExamScreen &screen, QWidget *window, RecordView *questions);

} // namespace ExamAccessibility
