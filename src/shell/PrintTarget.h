#pragma once

#include <QString>
#include <functional>

class QImage;
class QPagedPaintDevice;

// Where a picture of a screen is printed. The program prints on the system's
// default printer; tests print into a PDF file.
class PrintTarget
{
public:
    virtual ~PrintTarget() = default;
    // Prints the picture on one page without a dialog; false with a reason when
    // there is no printer or printing failed.
    virtual bool print(const QImage &picture, QString *error) = 0;

    // Paints a document of any number of pages; the painter gets the printer's device
    // with its page layout set. false with a reason when it could not be printed.
    using PagePainter = std::function<bool(QPagedPaintDevice &device, QString *error)>;
    virtual bool printPages(const PagePainter &paint, QString *error)
    {
        // A target that only takes pictures of screens cannot print documents.
        if (error)
            *error = QStringLiteral("This printer cannot print documents.");
        (void)paint;
        return false;
    }
};
