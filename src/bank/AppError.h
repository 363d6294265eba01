#pragma once

#include <QString>

#include <stdexcept>

// Error numbers shown by the program-wide failure message. The bank errors
// keep the numbers bank authors know from the original database engine.
enum class ErrorCode : int {
    Unexpected = 1,
    BankFileNotFound = 3024,
    BankWriteFailed = 3027,
    QueryFailed = 3061,
    TableNotFound = 3078,
    BankLocked = 3260,
    ColumnNotFound = 3265,
    NotABank = 3343,
    NoCurrentRow = 3021,
    UpdateWithoutAddNew = 3020,
    IndexNotFound = 3800,
    ExhibitUnreadable = 481,
    PrintFailed = 482,
};

// An error no routine handles; the description names what failed (file,
// table, column or statement).
class AppError : public std::runtime_error
{
public:
    AppError(ErrorCode code, const QString &description)
        : std::runtime_error(description.toStdString()), m_code(code), m_description(description)
    {
    }

    ErrorCode code() const { return m_code; }
    int number() const { return static_cast<int>(m_code); }
    const QString &description() const { return m_description; }

private:
    ErrorCode m_code;
    QString m_description;
};
