#pragma once

#include "shell/PrintTarget.h"

#include <QString>
#include <functional>

class AppContext;
class QImage;
class QWidget;

// Prints on the default printer without a dialog. When that fails (no printer is the usual
// case without CUPS) the candidate is told why and offered to save a PDF file instead. After
// any PDF is saved a message names the file and offers to open its folder. Nothing here ends
// the program or changes any state.
class PrintOrSave
{
public:
    enum class Outcome { Printed, SavedAsPdf, NotPrinted };
    // Writes the PDF file; false with a reason.
    using PdfSaver = std::function<bool(const QString &fileName, QString *error)>;

    PrintOrSave() = delete;

    // A picture of the window. what: the thing printed, for the messages ("score sheet");
    // pdfName: the default file name offered in the save dialog.
    static Outcome printWindow(AppContext &context, QWidget *window, const QString &what,
                               const QString &pdfName);
    // The same for a picture taken of the window beforehand.
    static Outcome printPicture(AppContext &context, QWidget *window, const QImage &picture,
                                const QString &what, const QString &pdfName);
    // A document of pages painted by `paint`, or the PDF `save` writes.
    static Outcome printDocument(AppContext &context, QWidget *parent, const QString &what,
                                 const QString &pdfName, const PrintTarget::PagePainter &paint,
                                 const PdfSaver &save);
    // Asks for a file name, saves, and tells the candidate where the file went.
    static Outcome saveAsPdf(AppContext &context, QWidget *parent, const QString &what,
                             const QString &pdfName, const PdfSaver &save);

    // pdfName in the user's documents folder (home when there is none).
    static QString defaultPdfPath(const QString &pdfName);
    // Characters that no file name may hold become '_'.
    static QString safeFileName(const QString &name);
    // The longest file name most file systems take, in bytes of the file system's encoding.
    static constexpr qsizetype fileNameBytes = 255;
    // The start of text that takes at most `bytes` bytes in a file name; whole characters.
    static QString fileNamePart(const QString &text, qsizetype bytes);

private:
    static Outcome offerPdf(AppContext &context, QWidget *parent, const QString &what,
                            const QString &error, const QString &pdfName, const PdfSaver &save);
    static void announceSaved(AppContext &context, QWidget *parent, const QString &what,
                              const QString &fileName);
};
