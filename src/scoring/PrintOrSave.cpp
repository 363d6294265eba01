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
#include <QUrl>
#include <QWidget>

PrintOrSave::Outcome PrintOrSave::printWindow(AppContext &context, QWidget *window,
                                              const QString &what, const QString &pdfName)
{
    return printPicture(context, window, window->grab().toImage(), what, pdfName);
}

PrintOrSave::Outcome PrintOrSave::printPicture(AppContext &context, QWidget *window,
                                               const QImage &picture, const QString &what,
                                               const QString &pdfName)
{
    QString error;
    if (context.printer().print(picture, &error))
        return Outcome::Printed;
    return offerPdf(context, window, what, error, pdfName,
                    [&picture](const QString &fileName, QString *saveError) {
                        return PdfPrinter(fileName).print(picture, saveError);
                    });
}

PrintOrSave::Outcome PrintOrSave::printDocument(AppContext &context, QWidget *parent,
                                                const QString &what, const QString &pdfName,
                                                const PrintTarget::PagePainter &paint,
                                                const PdfSaver &save)
{
    QString error;
    if (context.printer().printPages(paint, &error))
        return Outcome::Printed;
    return offerPdf(context, parent, what, error, pdfName, save);
}

PrintOrSave::Outcome PrintOrSave::offerPdf(AppContext &context, QWidget *parent,
                                           const QString &what, const QString &error,
                                           const QString &pdfName, const PdfSaver &save)
{
    const auto answer = context.boxes().message(
        parent, AppInfo::title(),
        QStringLiteral("The %1 could not be printed.\n%2\n\nDo you want to save it as a PDF "
                       "file instead?")
            .arg(what, error),
        QMessageBox::Yes | QMessageBox::No, MessageBoxes::Icon::Warning);
    if (answer != QMessageBox::Yes)
        return Outcome::NotPrinted;
    return saveAsPdf(context, parent, what, pdfName, save);
}

PrintOrSave::Outcome PrintOrSave::saveAsPdf(AppContext &context, QWidget *parent,
                                            const QString &what, const QString &pdfName,
                                            const PdfSaver &save)
{
    MessageBoxes &boxes = context.boxes();
    QString fileName =
        boxes.saveFileName(parent, QStringLiteral("Save the %1 as PDF").arg(what),
                           defaultPdfPath(pdfName), QStringLiteral("PDF files (*.pdf)"));
    if (fileName.isEmpty())
        return Outcome::NotPrinted;
    // Not every save dialog adds the filter's suffix.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");

    QString saveError;
    if (save(fileName, &saveError)) {
        announceSaved(context, parent, what, fileName);
        return Outcome::SavedAsPdf;
    }
    boxes.message(
        parent, AppInfo::title(),
        QStringLiteral("The %1 could not be saved as a PDF file.\n%2").arg(what, saveError),
        QMessageBox::Ok, MessageBoxes::Icon::Critical);
    return Outcome::NotPrinted;
}

void PrintOrSave::announceSaved(AppContext &context, QWidget *parent, const QString &what,
                                const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const auto answer = context.boxes().message(
        parent, AppInfo::title(),
        QStringLiteral("The %1 was saved as\n%2\n\nDo you want to open the folder that holds it?")
            .arg(what, shown),
        QMessageBox::Yes | QMessageBox::No, MessageBoxes::Icon::Information);
    if (answer != QMessageBox::Yes)
        return;
    const QString folder = file.absolutePath();
    if (!context.openUrl(QUrl::fromLocalFile(folder)))
        context.boxes().message(parent, AppInfo::title(),
                                QStringLiteral("The folder %1 could not be opened.")
                                    .arg(QDir::toNativeSeparators(folder)),
                                QMessageBox::Ok, MessageBoxes::Icon::Warning);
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
