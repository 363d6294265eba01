#pragma once

#include <QString>

class AppContext;
class QWidget;

// Starts the operating system's system-information tool, found through the registry; tells
// the candidate when there is none or it does not start.
class SystemInfoLauncher
{
public:
    static inline const QString unavailableText =
        QStringLiteral("System Information Is Unavailable At This Time");

    explicit SystemInfoLauncher(AppContext &context) : m_context(context) {}

    // parent: the window the message box belongs to.
    void start(QWidget *parent) const;

private:
    // The tool's own path, if the registry names it, else its folder's "MSINFO32.EXE" if
    // that file exists; empty when neither.
    QString toolPath() const;

    // Whether a file exists at a path written with the registry's backslashes.
    static bool fileExists(const QString &path);

    AppContext &m_context;
};
