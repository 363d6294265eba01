#pragma once

#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

// Every modal box of the program goes through this, so tests can answer them.
class MessageBoxes
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~MessageBoxes() = default;

    // A message box; returns the button pressed.
    virtual QMessageBox::StandardButton message(QWidget *parent, const QString &title,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                Icon icon) = 0;
    // A question whose safe answer is the default button, so Enter or a slip of the key
    // picks it. Boxes that cannot tell a default apart ask as message() does.
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title,
                                                 const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton,
                                                 Icon icon)
    {
        Q_UNUSED(defaultButton);
        return message(parent, title, text, buttons, icon);
    }
    // An input box; nullopt when cancelled or closed.
    virtual std::optional<QString> input(QWidget *parent, const QString &prompt,
                                         const QString &title, const QString &defaultText) = 0;
    // A save-file dialog; empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &caption,
                                 const QString &defaultPath, const QString &filter) = 0;
};
