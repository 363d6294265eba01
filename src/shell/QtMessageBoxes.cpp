#include "shell/QtMessageBoxes.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

namespace {

QMessageBox::Icon toQt(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxes::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBoxes::Icon::Question:
        return QMessageBox::Question;
    case MessageBoxes::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QMessageBox::StandardButton QtMessageBoxes::message(QWidget *parent, const QString &title,
                                                    const QString &text,
                                                    QMessageBox::StandardButtons buttons, Icon icon)
{
    QMessageBox box(toQt(icon), title, QString(), buttons, parent);
    // Messages quote file names, bank texts and statements, which are never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton QtMessageBoxes::question(QWidget *parent, const QString &title,
                                                     const QString &text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton,
                                                     Icon icon)
{
    QMessageBox box(toQt(icon), title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

std::optional<QString> QtMessageBoxes::input(QWidget *parent, const QString &prompt,
                                             const QString &title, const QString &defaultText)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setTextEchoMode(QLineEdit::Normal);
    // The default stands selected, ready to be typed over.
    if (auto *edit = dialog.findChild<QLineEdit *>())
        edit->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString QtMessageBoxes::saveFileName(QWidget *parent, const QString &caption,
                                     const QString &defaultPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, defaultPath, filter);
}
