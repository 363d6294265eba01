#pragma once

#include <QString>

class AppContext;
class QWidget;

// Prints a picture of a window on the default printer without a dialog. When that
// fails (no printer is the usual case without CUPS) the candidate is told why and
// offered to save the picture as a PDF file instead. Nothing here ends the program
// or changes any state.
class PrintOrSave
{
public:
    enum class Outcome { Printed, SavedAsPdf, NotPrinted };

    PrintOrSave() = delete;

    // what: the thing printed, for the messages ("score sheet"); pdfName: the default
    // file name offered in the save dialog.
    static Outcome printWindow(AppContext &context, QWidget *window, const QString &what,
                               const QString &pdfName);

    // pdfName in the user's documents folder (home when there is none).
    static QString defaultPdfPath(const QString &pdfName);
    // Characters that no file name may hold become '_'.
    static QString safeFileName(const QString &name);
    // The longest file name most file systems take, in bytes of the file system's encoding.
    static constexpr qsizetype fileNameBytes = 255;
    // The start of text that takes at most `bytes` bytes in a file name; whole characters.
    static QString fileNamePart(const QString &text, qsizetype bytes);
};
