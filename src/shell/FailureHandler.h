#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <map>

class AppError;
class MessageBoxes;

// The program-wide handler for errors no routine handles: a box titled
// "Tarnwick" with the error's number and description, then the program ends.
// A bank held by another program is no such error: the candidate is asked to
// retry, and the work runs again or is left undone, the program going on.
class FailureHandler
{
public:
    using Terminate = std::function<void(int exitCode)>;

    FailureHandler(MessageBoxes &boxes, Terminate terminate);

    void report(const AppError &error);
    void report(int number, const QString &description);

    // Runs work and handles anything it throws. True when it finished normally.
    bool guard(const std::function<void()> &work);

    // True while the candidate is being asked about a busy bank.
    bool isAsking() const { return m_asking; }

    void setTerminate(Terminate terminate) { m_terminate = std::move(terminate); }

    // Shows this description for every error of the kind instead of the error's own: the
    // start knows more about a missing bank (every place it looked) than the open that fails.
    void explain(int number, QString description);

    // The text of the failure box.
    static QString messageText(int number, const QString &description);
    // The text of the question asked when the bank stays busy.
    static QString busyText(const QString &description);

private:
    bool askToRetry(const AppError &error);

    MessageBoxes &m_boxes;
    Terminate m_terminate;
    bool m_reporting = false;
    bool m_asking = false;

    std::map<int, QString> m_explanations;
};
