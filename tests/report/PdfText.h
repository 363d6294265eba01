#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Reads a PDF back with Poppler's tools, as a reader of the file would.
namespace PdfText {

// The text in reading layout (pdftotext -layout); empty when the tool failed.
QString text(const QString &pdf);
// One field of pdfinfo ("Pages", "Page size"); empty when missing.
QString info(const QString &pdf, const QString &field);
// The lines of pdfimages -list below its two heading lines: one per embedded picture.
QStringList images(const QString &pdf);
// One page rendered at 72 dpi (pdftoppm); null when the tool failed.
QImage page(const QString &pdf, int number);

} // namespace PdfText
