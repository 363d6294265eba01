#pragma once

#include "shell/MessageBoxes.h"

// The real boxes, shown modally with Qt's standard dialogs.
class QtMessageBoxes : public MessageBoxes
{
public:
    QMessageBox::StandardButton message(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, Icon icon) override;
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton,
                                         Icon icon) override;
    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &defaultPath,
                         const QString &filter) override;
};
