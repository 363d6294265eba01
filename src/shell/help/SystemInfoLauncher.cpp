#include "shell/help/SystemInfoLauncher.h"

#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/help/Registry.h"

#include <QFileInfo>

namespace {

const QString toolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString toolValue = QStringLiteral("PATH");
const QString folderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString folderValue = QStringLiteral("MSINFO");
const QString toolFile = QStringLiteral("\\MSINFO32.EXE");

} // namespace

QString SystemInfoLauncher::toolPath() const
{
    const Registry &registry = m_context.registry();
    QString path;
    // The tool's own entry is trusted without a look at the disk; starting it tells.
    if (registry.GetKeyValue(Registry::Root::LocalMachine, toolKey, toolValue, path))
        return path;
    if (registry.GetKeyValue(Registry::Root::LocalMachine, folderKey, folderValue, path) &&
        fileExists(path + toolFile))
        return path + toolFile;
    return {};
}

void SystemInfoLauncher::start(QWidget *parent) const
{
    const QString path = toolPath();
    if (!path.isEmpty() && m_context.startProgram(path))
        return;
    m_context.boxes().message(parent, AppInfo::title(), unavailableText, QMessageBox::Ok,
                              MessageBoxes::Icon::None);
}

bool SystemInfoLauncher::fileExists(const QString &path)
{
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(local).isFile();
}
