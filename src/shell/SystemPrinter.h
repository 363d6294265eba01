#pragma once

#include "shell/PrintTarget.h"

// The system's default printer, used without a print dialog.
class SystemPrinter : public PrintTarget
{
public:
    bool print(const QImage &picture, QString *error) override;
    bool printPages(const PagePainter &paint, QString *error) override;
};
