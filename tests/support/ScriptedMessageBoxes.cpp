#include "ScriptedMessageBoxes.h"

QMessageBox::StandardButton ScriptedMessageBoxes::message(QWidget *, const QString &title,
                                                          const QString &text,
                                                          QMessageBox::StandardButtons buttons,
                                                          Icon icon)
{
    shown.append(
        {QStringLiteral("message"), title, text, buttons, icon, {}, QMessageBox::NoButton});
    if (whileShown)
        whileShown();
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = QMessageBox::StandardButton(1u << bit);
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton
ScriptedMessageBoxes::question(QWidget *parent, const QString &title, const QString &text,
                               QMessageBox::StandardButtons buttons,
                               QMessageBox::StandardButton defaultButton, Icon icon)
{
    const QMessageBox::StandardButton answer = message(parent, title, text, buttons, icon);
    shown.last().kind = QStringLiteral("question");
    shown.last().defaultButton = defaultButton;
    return answer;
}

std::optional<QString> ScriptedMessageBoxes::input(QWidget *, const QString &prompt,
                                                   const QString &title,
                                                   const QString &defaultText)
{
    shown.append({QStringLiteral("input"),
                  title,
                  prompt,
                  {},
                  Icon::None,
                  defaultText,
                  QMessageBox::NoButton});
    if (!inputAnswers.isEmpty())
        return inputAnswers.dequeue();
    return defaultText;
}

QString ScriptedMessageBoxes::saveFileName(QWidget *, const QString &caption,
                                           const QString &defaultPath, const QString &)
{
    shown.append({QStringLiteral("save"),
                  caption,
                  defaultPath,
                  {},
                  Icon::None,
                  defaultPath,
                  QMessageBox::NoButton});
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}
