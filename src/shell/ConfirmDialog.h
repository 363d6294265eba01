#pragma once

#include "shell/Screen.h"

// Dialog: "Please Note...", the last step of the exam launch. OK opens the exam screen for
// the exam chosen, once the question bank has proved it can store the answers; Cancel
// brings the main window to the front and leaves the dialog open behind it.
class ConfirmDialog : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("Dialog");

    explicit ConfirmDialog(AppContext &context);

    void ok();
    void cancel();

protected:
    QWidget *createWindow() override;

private:
    // False, after telling the candidate why, when the answers could not be stored or the
    // bank lacks a table or column that this exam will use.
    bool bankCanStoreAnswers();
};
