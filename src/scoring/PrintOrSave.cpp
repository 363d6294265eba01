#include "scoring/PrintOrSave.h"

#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/PdfPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

PrintOrSave::Outcome PrintOrSave::printWindow(AppContext &context, QWidget *window,
                                              const QString &what, const QString &pdfName)
{
    const QImage picture = window->grab().toImage();
    QString error;
    if (context.printer().print(picture, &error))
        return Outcome::Printed;

    MessageBoxes &boxes = context.boxes();
    const auto answer = boxes.message(
        window, AppInfo::title(),
        QStringLiteral("The %1 could not be printed.\n%2\n\nDo you want to save it as a PDF "
                       "file instead?")
            .arg(what, error),
        QMessageBox::Yes | QMessageBox::No, MessageBoxes::Icon::Warning);
    if (answer != QMessageBox::Yes)
        return Outcome::NotPrinted;

    QString fileName =
        boxes.saveFileName(window, QStringLiteral("Save the %1 as PDF").arg(what),
                           defaultPdfPath(pdfName), QStringLiteral("PDF files (*.pdf)"));
    if (fileName.isEmpty())
        return Outcome::NotPrinted;
    // Not every save dialog adds the filter's suffix.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");

    PdfPrinter pdf(fileName);
    QString saveError;
    if (pdf.print(picture, &saveError))
        return Outcome::SavedAsPdf;
    boxes.message(
        window, AppInfo::title(),
        QStringLiteral("The %1 could not be saved as a PDF file.\n%2").arg(what, saveError),
        QMessageBox::Ok, MessageBoxes::Icon::Critical);
    return Outcome::NotPrinted;
}

QString PrintOrSave::defaultPdfPath(const QString &pdfName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(safeFileName(pdfName));
}

QString PrintOrSave::fileNamePart(const QString &text, qsizetype bytes)
{
    if (bytes <= 0)
        return {};
    // A character takes a byte at least, so nothing beyond `bytes` characters can stay.
    QString part = text.left(bytes);
    while (!part.isEmpty() && QFile::encodeName(part).size() > bytes) {
        part.chop(1);
        // Never half a character outside the basic plane.
        if (!part.isEmpty() && part.back().isHighSurrogate())
            part.chop(1);
    }
    return part;
}

QString PrintOrSave::safeFileName(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    return out.trimmed();
}
