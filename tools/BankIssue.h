#pragma once

#include <QString>
#include <optional>

// One broken rule of a bank file, found by BankChecker.
struct BankIssue
{
    enum class Severity { Error, Warning };

    // The rule the program relies on that the bank breaks.
    enum class Rule {
        Structure,    // a table or column is missing or unusable
        KeyRows,      // exam and key table do not hold the same IDs, once each
        KeyContent,   // an exam row and its key row differ in text (warning)
        StoredOrder,  // exam rows are not stored in ascending ID order
        RowCount,     // an exam table has the wrong number of rows
        ClearedMarks, // an exam table still holds a mark
        KeyMarks,     // a key row marks no answer, or a single_answer row more than one
        Categories,   // cat size, catid range, a category without questions
        Exhibits,     // a named exhibit is not beside the bank
        Integrity,    // the file itself is damaged (PRAGMA integrity_check)
        YesValue,     // key marks store Yes as more than one value
        EmptyText,    // a question the candidate would see blank (warning)
    };

    Severity severity = Severity::Error;
    Rule rule = Rule::Structure;
    QString table;
    std::optional<qint64> id; // the question, when the issue concerns one
    QString message;

    static QString ruleName(Rule rule);
    // "error: exam1 ID 1002: message [key rows]"
    QString toString() const;
};
