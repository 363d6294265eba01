#pragma once

#include <QString>
#include <QStringList>

class SqliteDatabase;

// Before an exam starts: every table and column that its screens, scoring and reviews will
// use must be in the bank. Finding a gap now keeps the candidate from losing a whole exam to
// a failure at End Exam.
namespace ExamTablesCheck {

// What exam (1, 2 or 3) would miss, one line each ("table 'exam11'", "column
// 'exam1.explanation'"); empty when nothing is missing. Names match without regard to case.
QStringList missing(SqliteDatabase &db, int exam);

} // namespace ExamTablesCheck
