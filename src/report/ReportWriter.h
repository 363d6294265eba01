#pragma once

#include "report/ExamReport.h"

#include <QPageSize>

class QLocale;
class QPagedPaintDevice;

// Writes a report onto pages: text and vector drawing, never a picture of a screen, with
// "Page n of m" at the foot of each page.
class ReportWriter
{
public:
    ReportWriter() = delete;

    // Paints every page on a device whose page layout is already set (a PDF writer or a
    // printer). False with a reason when the device could not be painted on.
    static bool paint(const ExamReport &report, QPagedPaintDevice &device, QString *error);

    // A PDF file on the locale's paper, replacing any file of that name.
    static bool savePdf(const ExamReport &report, const QString &fileName, const QPageSize &paper,
                        QString *error);

    // Letter where the locale's country uses it, A4 everywhere else.
    static QPageSize paperFor(const QLocale &locale);
};
