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
