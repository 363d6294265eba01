#include "BankFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

namespace BankFixture {

QString sampleDir()
{
    return QDir(QStringLiteral(TARNWICK_TEST_SOURCE_DIR)).filePath(QStringLiteral("banks/sample"));
}

bool copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        const bool ok = it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(path, target);
        if (!ok)
            return false;
    }
    return true;
}

bool replaceInFile(const QString &file, const QString &before, const QString &after)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(in.readAll());
    in.close();
    const qsizetype at = text.indexOf(before);
    if (at < 0)
        return false;
    text.replace(at, before.size(), after);
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) >= 0;
}

int lineOf(const QString &file, const QString &text)
{
    const QString all = QString::fromUtf8(contents(file));
    const qsizetype at = all.indexOf(text);
    return at < 0 ? 0 : int(all.left(at).count(QLatin1Char('\n'))) + 1;
}

QByteArray contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QStringList listing(const QString &dir)
{
    QStringList names;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(dir).relativeFilePath(it.next());
    names.sort();
    return names;
}

ToolRun runTool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(DROVA_BANK_EXE), args);
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace BankFixture
