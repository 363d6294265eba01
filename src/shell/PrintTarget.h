#pragma once

#include <QString>

class QImage;

// Where a picture of a screen is printed. The program prints on the system's
// default printer; tests print into a PDF file.
class PrintTarget
{
public:
    virtual ~PrintTarget() = default;
    // Prints the picture on one page without a dialog; false with a reason when
    // there is no printer or printing failed.
    virtual bool print(const QImage &picture, QString *error) = 0;
};
