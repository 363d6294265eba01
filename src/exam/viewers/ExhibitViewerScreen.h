#pragma once

#include "shell/Screen.h"

class ExhibitPicture;

// Form2C: the exhibit viewer. Each show reads the picture named by ExhibitPath afresh; its
// Return works out the screen to go back to from CurrentExam and ReviewExam, since the
// viewer does not know who opened it.
class ExhibitViewerScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("Form2C");

    explicit ExhibitViewerScreen(AppContext &context);

    // Command1, and the window's own close button; tests call it directly.
    void returnToCaller();

    ExhibitPicture *picture() const { return m_picture; }

protected:
    QWidget *createWindow() override;
    void closedByFrame() override;
    void unloaded() override;
    void zoomed() override;

private:
    // The picture named by ExhibitPath, read afresh.
    void readExhibit();
    void showIfRegistered(const QString &name);

    ExhibitPicture *m_picture = nullptr; // Picture1
    int m_returnedTo = 0;                // screens shown by the last Return
};
