#pragma once

#include "bank/RandomSource.h"
#include "editions/settings/EditionSettings.h"
#include "shell/FailureHandler.h"
#include "shell/AttemptRecorder.h"
#include "shell/MessageBoxes.h"
#include "shell/PrintTarget.h"
#include "shell/ScreenManager.h"
#include "shell/SharedState.h"

#include <QUrl>
#include <functional>
#include <memory>

class QSettings;
class Registry;
class Zoom;

// Everything the screens share: the edition, the shared state, the screens and
// the services tests replace (boxes, random source, printer, program end).
class AppContext
{
public:
    AppContext(EditionSettings edition, MessageBoxes &boxes);
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    const EditionSettings &edition() const { return m_edition; }
    SharedState &state() { return m_state; }
    ScreenManager &screens() { return *m_screens; }
    MessageBoxes &boxes() { return m_boxes; }
    // Handles what our handlers throw; its boxes are boxes(), its end the program's exit.
    FailureHandler &failures() { return m_failures; }

    // The question bank: by bare name in the working directory unless the start found
    // it elsewhere (the candidate's own copy).
    const QString &bankFile() const { return m_bankFile; }
    void setBankFile(QString file) { m_bankFile = std::move(file); }
    // An exhibit picture as diagram1 names it; a name without a folder lies beside the bank.
    QString exhibitFile(const QString &name) const;

    RandomSource &random() { return *m_random; }
    void setRandomSource(std::unique_ptr<RandomSource> random) { m_random = std::move(random); }

    PrintTarget &printer() { return *m_printer; }
    void setPrintTarget(std::unique_ptr<PrintTarget> printer) { m_printer = std::move(printer); }

    // Opens a web address in the system's browser; false when it could not be opened.
    bool openUrl(const QUrl &url) const { return m_openUrl(url); }
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }

    // Starts a program by its path in a window of its own; false when it did not start.
    bool startProgram(const QString &path) const { return m_startProgram(path); }
    void setProgramStarter(std::function<bool(const QString &)> starter)
    {
        m_startProgram = std::move(starter);
    }

    // The system registry, read only (no keys where the system has none).
    const Registry &registry() const { return *m_registry; }
    void setRegistry(std::unique_ptr<Registry> registry);

    // The user's settings (the zoom factor); tests hand in a store of their own.
    QSettings &settings() { return *m_settings; }
    void setSettings(std::unique_ptr<QSettings> settings);

    Zoom &zoom() { return *m_zoom; }

    // Where scored exams are kept; by default nowhere (the programs install the history).
    AttemptRecorder &attemptRecorder() { return *m_attemptRecorder; }
    void setAttemptRecorder(std::unique_ptr<AttemptRecorder> recorder)
    {
        m_attemptRecorder = std::move(recorder);
    }

    // Ends the program at once (the exit question's Yes).
    void quit() const { m_quit(); }
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

private:
    EditionSettings m_edition;
    QString m_bankFile;
    SharedState m_state;
    MessageBoxes &m_boxes;
    FailureHandler m_failures;
    std::unique_ptr<ScreenManager> m_screens;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<PrintTarget> m_printer;
    std::function<void()> m_quit;
    std::function<bool(const QUrl &)> m_openUrl;
    std::function<bool(const QString &)> m_startProgram;
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<Zoom> m_zoom;
    std::unique_ptr<AttemptRecorder> m_attemptRecorder;
};
