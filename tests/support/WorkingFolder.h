#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary folder for a test case to work in: the program finds and writes its bank in
// the working directory, and a test must not touch the real one.
class WorkingFolder
{
public:
    WorkingFolder() = default;
    ~WorkingFolder() { leave(); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    // Makes the folder the working directory; false when it could not be made or entered.
    [[nodiscard]] bool enter();
    // Back to the directory that was current before enter().
    void leave();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
};
