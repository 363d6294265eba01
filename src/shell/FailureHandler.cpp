#include "shell/FailureHandler.h"

#include "bank/AppError.h"
#include "shell/AppInfo.h"
#include "shell/MessageBoxes.h"

#include <cstdio>

FailureHandler::FailureHandler(MessageBoxes &boxes, Terminate terminate)
    : m_boxes(boxes), m_terminate(std::move(terminate))
{
}

QString FailureHandler::messageText(int number, const QString &description)
{
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(number).arg(description);
}

QString FailureHandler::busyText(const QString &description)
{
    return QStringLiteral(
               "The question bank is in use by another program, so your answers could not be "
               "stored yet.\n\n%1\n\nClose the other program (a database browser, a backup or "
               "synchronisation tool), then press Retry. With Cancel you stay where you are: your "
               "answers remain on screen and are stored at your next move.")
        .arg(description);
}

void FailureHandler::report(const AppError &error)
{
    report(error.number(), error.description());
}

void FailureHandler::explain(int number, QString description)
{
    m_explanations[number] = std::move(description);
}

void FailureHandler::report(int number, const QString &description)
{
    const auto explained = m_explanations.find(number);
    const QString text = messageText(
        number, explained == m_explanations.end() ? description : explained->second);
    // Also on the terminal, where a box can go unseen (no display, a test run).
    std::fprintf(stderr, "Tarnwick: %s\n", qPrintable(text));
    // A failure while the box is up (a timer, say) must not stack more boxes.
    if (!m_reporting) {
        m_reporting = true;
        m_boxes.message(nullptr, AppInfo::title(), text, QMessageBox::Ok,
                        MessageBoxes::Icon::Critical);
        m_reporting = false;
    }
    m_terminate(1);
}

bool FailureHandler::askToRetry(const AppError &error)
{
    m_asking = true;
    const QMessageBox::StandardButton answer = m_boxes.message(
        nullptr, AppInfo::title(), busyText(error.description()),
        QMessageBox::Retry | QMessageBox::Cancel, MessageBoxes::Icon::Warning);
    m_asking = false;
    return answer == QMessageBox::Retry;
}

bool FailureHandler::guard(const std::function<void()> &work)
{
    for (;;) {
        try {
            work();
            return true;
        } catch (const AppError &error) {
            // Every store runs in one transaction, so a busy bank left nothing half written.
            if (error.code() == ErrorCode::BankLocked && !m_reporting) {
                if (askToRetry(error))
                    continue;
                return false;
            }
            report(error);
        } catch (const std::exception &error) {
            report(int(ErrorCode::Unexpected), QString::fromLocal8Bit(error.what()));
        } catch (...) {
            report(int(ErrorCode::Unexpected), QStringLiteral("An unknown error occurred."));
        }
        return false;
    }
}
