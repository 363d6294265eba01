#include "ScriptedMessageBoxes.h"

QMessageBox::StandardButton ScriptedMessageBoxes::message(QWidget *, const QString &title,
                                                          const QString &text,
                                                          QMessageBox::StandardButtons buttons,
                                                          Icon icon)
{
    shown.append({QStringLiteral("message"), title, text, buttons, icon, {}});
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

std::optional<QString> ScriptedMessageBoxes::input(QWidget *, const QString &prompt,
                                                   const QString &title,
                                                   const QString &defaultText)
{
    shown.append({QStringLiteral("input"), title, prompt, {}, Icon::None, defaultText});
    if (!inputAnswers.isEmpty())
        return inputAnswers.dequeue();
    return defaultText;
}

QString ScriptedMessageBoxes::saveFileName(QWidget *, const QString &caption,
                                           const QString &defaultPath, const QString &)
{
    shown.append({QStringLiteral("save"), caption, defaultPath, {}, Icon::None, defaultPath});
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}
