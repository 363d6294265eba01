#include "shell/FailureHandler.h"

#include "bank/AppError.h"
#include "shell/AppInfo.h"
#include "shell/MessageBoxes.h"

FailureHandler::FailureHandler(MessageBoxes &boxes, Terminate terminate)
    : m_boxes(boxes), m_terminate(std::move(terminate))
{
}

QString FailureHandler::messageText(int number, const QString &description)
{
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(number).arg(description);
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
    // A failure while the box is up (a timer, say) must not stack more boxes.
    if (!m_reporting) {
        m_reporting = true;
        m_boxes.message(nullptr, AppInfo::title(),
                        messageText(number, explained == m_explanations.end() ? description
                                                                              : explained->second),
                        QMessageBox::Ok, MessageBoxes::Icon::Critical);
        m_reporting = false;
    }
    m_terminate(1);
}

bool FailureHandler::guard(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const AppError &error) {
        report(error);
    } catch (const std::exception &error) {
        report(int(ErrorCode::Unexpected), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(int(ErrorCode::Unexpected), QStringLiteral("An unknown error occurred."));
    }
    return false;
}
