#include "shell/AppContext.h"

#include "shell/SystemPrinter.h"
#include "shell/UserDataDir.h"
#include "shell/help/Registry.h"
#include "shell/zoom/Zoom.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <cstdlib>

AppContext::AppContext(EditionSettings edition, MessageBoxes &boxes)
    : m_edition(std::move(edition)), m_bankFile(m_edition.bankFile), m_boxes(boxes),
      m_failures(boxes, [](int code) { std::exit(code); }),
      m_screens(std::make_unique<ScreenManager>(*this)),
      m_random(std::make_unique<ClockSeededRandom>()), m_printer(std::make_unique<SystemPrinter>()),
      m_quit([] { QCoreApplication::exit(0); }),
      m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      m_startProgram(
          [](const QString &path) { return !path.isEmpty() && QProcess::startDetached(path, {}); }),
      m_registry(std::make_unique<NoRegistry>()),
      m_settings(std::make_unique<QSettings>(
          QDir(userDataDir()).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)),
      m_zoom(std::make_unique<Zoom>(*this)),
      m_attemptRecorder(std::make_unique<NoAttemptRecorder>())
{
}

AppContext::~AppContext() = default;

void AppContext::setRegistry(std::unique_ptr<Registry> registry)
{
    m_registry = std::move(registry);
}

void AppContext::setSettings(std::unique_ptr<QSettings> settings)
{
    m_settings = std::move(settings);
}

QString AppContext::exhibitFile(const QString &name) const
{
    if (name.isEmpty())
        return name;
    return QDir(QFileInfo(m_bankFile).absolutePath()).filePath(name);
}
