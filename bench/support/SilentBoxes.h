#pragma once

#include "shell/MessageBoxes.h"

// Message boxes for a benchmark run: any message stops the run (the figure would be wrong),
// an input box takes its default and no file is chosen.
class SilentBoxes : public MessageBoxes
{
public:
    QMessageBox::StandardButton message(QWidget *, const QString &, const QString &text,
                                        QMessageBox::StandardButtons, Icon) override
    {
        qFatal("unexpected message box: %s", qPrintable(text));
    }
    std::optional<QString> input(QWidget *, const QString &, const QString &,
                                 const QString &defaultText) override
    {
        return defaultText;
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
};
