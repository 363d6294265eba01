#pragma once

#include "shell/Screen.h"

#include <QList>
#include <QUrl>

// What tells one help screen from another.
struct HelpPage
{
    struct Link
    {
        QString name;
        QString text;
        QUrl address;
    };

    QString screenName;
    QString caption;
    QString textBoxName;
    bool scrollBar = true;
    bool readOnly = true;
    QString returnCaption;
    QList<Link> links; // shown below the text, in this order
    QString (*text)() = nullptr;
};

// Form31 to Form34: one long text with links to the maker's web pages, over the main
// window. Created once and afterwards only hidden and shown, so the scroll position and
// any edits stay until the program ends.
class HelpScreen : public Screen
{
    Q_OBJECT
public:
    HelpScreen(AppContext &context, HelpPage page);

    // The return button: back to the main window.
    void returnToMenu();

protected:
    QWidget *createWindow() override;
    void closedByFrame() override;

private:
    void tellOpenFailed(const QUrl &address);

    HelpPage m_page;
};
