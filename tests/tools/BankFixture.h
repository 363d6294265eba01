#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Helpers shared by the builder and checker tests: the sample source, file
// edits, and running the drova-bank command line.
namespace BankFixture {

struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

QString sampleDir(); // banks/sample of the source tree
bool copyTree(const QString &from, const QString &to);
// Replaces the first occurrence of before; false when before is not in the file.
bool replaceInFile(const QString &file, const QString &before, const QString &after);
int lineOf(const QString &file, const QString &text); // 1-based; 0 when absent
QByteArray contents(const QString &file);
QStringList listing(const QString &dir); // every file and folder below dir, sorted
ToolRun runTool(const QStringList &args);

} // namespace BankFixture
