#pragma once

#include "shell/PrintTarget.h"

#include <QString>

// Prints into a PDF file: the fallback when there is no printer, and the
// target of the tests.
class PdfPrinter : public PrintTarget
{
public:
    explicit PdfPrinter(QString fileName) : m_fileName(std::move(fileName)) {}
    bool print(const QImage &picture, QString *error) override;
    bool printPages(const PagePainter &paint, QString *error) override;
    const QString &fileName() const { return m_fileName; }

private:
    QString m_fileName;
};
