#pragma once

#include <QString>

// The statement texts of the exam screen, by exam number 1..3.
namespace ExamQueries {

// The record source of the exam screen's question view.
QString questionQuery(int exam);
// Clears every mark of an exam table.
QString clearMarks(int exam);

} // namespace ExamQueries
