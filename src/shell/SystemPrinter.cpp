#include "shell/SystemPrinter.h"

#include "shell/PrintPage.h"

#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QPrinterInfo defaultPrinter(QString *error)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() && error)
        *error = QStringLiteral("No printer is installed.");
    return info;
}

QString couldNotPrint(const QPrinterInfo &info)
{
    return QStringLiteral("The printer \"%1\" could not print.").arg(info.printerName());
}

} // namespace

bool SystemPrinter::printPages(const PagePainter &paint, QString *error)
{
    const QPrinterInfo info = defaultPrinter(error);
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    QString why;
    if (!printer.isValid() || !paint(printer, &why)) {
        if (error)
            *error = couldNotPrint(info) + (why.isEmpty() ? QString() : QLatin1Char(' ') + why);
        return false;
    }
    return true;
}

bool SystemPrinter::print(const QImage &picture, QString *error)
{
    const QPrinterInfo info = defaultPrinter(error);
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!printer.isValid() || !paintPictureOnPage(printer, picture)) {
        if (error)
            *error = couldNotPrint(info);
        return false;
    }
    return true;
}
