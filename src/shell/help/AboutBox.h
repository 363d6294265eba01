#pragma once

#include "shell/Screen.h"

class QLabel;

// frmAbout: the program's title, version and a short description, with a button that
// starts the system-information tool. Closed by OK, Esc or the window's close button, so
// every opening loads it afresh.
class AboutBox : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("frmAbout");

    explicit AboutBox(AppContext &context);

    // "OK".
    void ok();
    // "&System Info...".
    void systemInfo();

protected:
    QWidget *createWindow() override;
    void load() override;
    void closedByFrame() override;
    void unloaded() override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
};
