#include "shell/PdfPrinter.h"

#include "shell/PrintPage.h"

#include <QImage>
#include <QPrinter>

bool PdfPrinter::print(const QImage &picture, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_fileName);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!paintPictureOnPage(printer, picture)) {
        if (error)
            *error = QStringLiteral("Could not write '%1'.").arg(m_fileName);
        return false;
    }
    return true;
}

bool PdfPrinter::printPages(const PagePainter &paint, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_fileName);
    QString why;
    if (!paint(printer, &why)) {
        if (error)
            *error = QStringLiteral("Could not write '%1'. %2").arg(m_fileName, why);
        return false;
    }
    return true;
}
