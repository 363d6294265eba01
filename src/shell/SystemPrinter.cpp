#include "shell/SystemPrinter.h"

#include "shell/PrintPage.h"

#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>

bool SystemPrinter::print(const QImage &picture, QString *error)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error)
            *error = QStringLiteral("No printer is installed.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!printer.isValid() || !paintPictureOnPage(printer, picture)) {
        if (error)
            *error = QStringLiteral("The printer \"%1\" could not print.").arg(info.printerName());
        return false;
    }
    return true;
}
