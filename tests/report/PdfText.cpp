/*
 * Runs Poppler's command-line tools on a PDF and returns their output, so tests can inspect a
 * written report as text, as metadata, as a list of embedded pictures or as a rendered page. Every
 * call goes through runRaw, which waits up to a minute for the tool.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QByteArray runRaw(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout, a crash or a non-zero exit all count as failure. Standard error is logged and an
    // empty array returned, which callers see as empty text or a null image.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
        return {};
    }
    return process.readAllStandardOutput();
}

QString run(const QString &program, const QStringList &arguments)
{
    return QString::fromUtf8(runRaw(program, arguments));
}

} // namespace

namespace PdfText {

QString text(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString info(const QString &pdf, const QString &field)
{
    const QString all = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpression line(
        QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
        QRegularExpression::MultilineOption);
    // A failed match captures nothing, so a missing field gives "".
    return line.match(all).captured(1).trimmed();
}

QImage page(const QString &pdf, int number)
{
    const QString n = QString::number(number);
    return QImage::fromData(
        runRaw(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf}),
        "PNG");
}

QStringList images(const QString &pdf)
{
    QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(2);
}

} // namespace PdfText
