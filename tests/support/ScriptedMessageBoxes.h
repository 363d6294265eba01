#pragma once

#include "shell/MessageBoxes.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

// Answers the program's modal boxes from a script and records what was asked.
class ScriptedMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        QString kind; // "message", "question", "input" or "save"
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        Icon icon = Icon::None;
        QString defaultText;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; // question() only
    };

    // Queued answers; when a queue is empty a message answers with its first
    // button, an input with its default text and a save dialog with "".
    QQueue<QMessageBox::StandardButton> messageAnswers;
    QQueue<std::optional<QString>> inputAnswers;
    QQueue<QString> saveAnswers;
    QList<Shown> shown;
    // Runs while a message box is up, before it is answered (what the candidate does meanwhile,
    // or what other code the box's event loop would run).
    std::function<void()> whileShown;

    QMessageBox::StandardButton message(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, Icon icon) override;
    // Recorded with its default button; answered like message().
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton,
                                         Icon icon) override;
    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &defaultPath,
                         const QString &filter) override;
};
