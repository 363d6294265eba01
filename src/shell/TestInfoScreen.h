#pragma once

#include "shell/Screen.h"

#include <QPointer>

class QFrame;
class QKeyEvent;
class QLabel;
class RecordView;

// frmSplash: the Test Information screen of the exam launch. Shows the first row of
// "Test Information" with the program's title and version; "&Next >>" moves on to the
// "Please Note..." dialog, while any typed character or a click on the bare top band
// breaks the launch off.
class TestInfoScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("frmSplash");

    explicit TestInfoScreen(AppContext &context);
    ~TestInfoScreen() override;

    // "&Next >>".
    void next();
    // Whether a key press counts as a typed character, which closes the screen.
    static bool isTypedCharacter(const QKeyEvent *event, const QObject *receiver);

protected:
    QWidget *createWindow() override;
    void load() override;
    void openRecordViews() override;
    void unloaded() override;

private:
    bool filterEvent(QObject *watched, QEvent *event);
    void fitLabels();

    QFrame *m_frame = nullptr;
    QLabel *m_productName = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_company = nullptr;
    RecordView *m_info = nullptr;
    // The key preview; it goes before the screen does (the window is deleted after this part).
    QPointer<QObject> m_keyHook;
};
