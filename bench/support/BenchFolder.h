#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary folder made the working directory for the object's lifetime, so the program
// finds its bank where it looks; the old working directory comes back afterwards.
class BenchFolder
{
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder &) = delete;
    BenchFolder &operator=(const BenchFolder &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
};
