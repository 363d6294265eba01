/*
 * Prints an `ExamReport` onto a paged device. `paint` lays the document out in the device's own
 * units, makes each page shorter by a footer band, and sets that as the document's page size. It
 * then paints the document one page-sized slice at a time and writes the footer below each slice.
 * `savePdf` sets up a `QPdfWriter` with resolution, paper, margins and metadata before handing it
 * to `paint`. `paperFor` chooses the paper from a locale.
 */
#include "report/ReportWriter.h"

#include "report/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// At 600 dpi, one device unit is 1/600 inch.
constexpr int pdfResolution = 600;
// Left, top, right and bottom margins.
const QMarginsF pageMargins(18, 16, 18, 14); // millimetres

} // namespace

bool ReportWriter::paint(const ExamReport &report, QPagedPaintDevice &device, QString *error)
{
    QTextDocument document;
    // Laid out in the device's own units, so points are points on paper.
    document.documentLayout()->setPaintDevice(&device);
    ReportDocument::build(report, document);

    // The area inside the margins, in device pixels. On A4 at 600 dpi this is about 174 mm,
    // roughly 4110 pixels, wide.
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QFont footerFont(QStringLiteral("DejaVu Sans"));
    footerFont.setPointSizeF(8);
    const QFontMetricsF footerMetrics(footerFont, &device);
    // The footer band is two and a half footer lines; taking it off the body height keeps the text
    // clear of the footer.
    const double footerHeight = footerMetrics.height() * 2.5;
    const QSizeF body(page.width(), page.height() - footerHeight);
    document.setPageSize(body);
    // The page count is read after the page size is set, so the "of m" in each footer matches the
    // pages actually painted.
    const int pages = document.pageCount();

    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QStringLiteral("The pages could not be started.");
        return false;
    }
    for (int index = 0; index < pages; ++index) {
        // `begin` opened the first page, so a new page is needed only from the second one on.
        if (index > 0 && !device.newPage()) {
            if (error)
                *error = QStringLiteral("Page %1 could not be started.").arg(index + 1);
            return false;
        }
        // This page's slice of the document: with a body height of 6000, page 2 covers y from 6000
        // to 12000.
        const QRectF shown(0, index * body.height(), body.width(), body.height());
        // Raised by a device pixel: a line or picture the layout moved to the next page can
        // start a rounding error above the page's end and must not show on this one.
        const QRectF clip = shown.translated(0, -1);
        painter.save();
        // Shifting up by the slice's top puts it at the top of the paint area.
        painter.translate(0, -shown.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        // After `restore`, painting is in page coordinates again, so the footer sits at the bottom
        // of the paint area on every page.
        painter.setFont(footerFont);
        painter.setPen(Qt::darkGray);
        const QRectF foot(0, page.height() - footerMetrics.height(), page.width(),
                          footerMetrics.height());
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom,
                         report.title + QStringLiteral(" \u2013 ") + report.candidate);
        // Both texts share one rectangle, one aligned left and one right.
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(index + 1).arg(pages));
    }
    // If `end` fails, the output is not finished, so this is reported as a failure.
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("The pages could not be finished.");
        return false;
    }
    return true;
}

bool ReportWriter::savePdf(const ExamReport &report, const QString &fileName,
                           const QPageSize &paper, QString *error)
{
    QPdfWriter writer(fileName);
    writer.setResolution(pdfResolution);
    writer.setPageLayout(
        QPageLayout(paper, QPageLayout::Portrait, pageMargins, QPageLayout::Millimeter));
    // This is the PDF's title metadata, not text on the page.
    writer.setTitle(QStringLiteral("%1 \u2013 %2").arg(report.title, report.candidate));
    writer.setCreator(QCoreApplication::applicationName());
    QString why;
    if (paint(report, writer, &why))
        return true;
    // The error gives the file name with the reason from `paint`.
    if (error)
        *error = QStringLiteral("Could not write '%1'. %2").arg(fileName, why);
    return false;
}

QPageSize ReportWriter::paperFor(const QLocale &locale)
{
    static const QList<QLocale::Territory> letter = {
        QLocale::UnitedStates, QLocale::Canada,           QLocale::Mexico,    QLocale::Philippines,
        QLocale::Chile,        QLocale::Colombia,         QLocale::Venezuela, QLocale::CostaRica,
        QLocale::Guatemala,    QLocale::ElSalvador,       QLocale::Nicaragua, QLocale::Panama,
        QLocale::PuertoRico,   QLocale::DominicanRepublic};
    // A US measurement system alone is enough; otherwise the territory must be in the list.
    if (locale.measurementSystem() == QLocale::ImperialUSSystem ||
        letter.contains(locale.territory()))
        return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}
