#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Files to write together: all are staged beside their targets first and
// renamed into place only when every one was written, so a failure leaves
// the folder as it was.
class PendingFiles
{
public:
    void add(const QString &path, const QByteArray &contents);
    bool contains(const QString &path) const;
    const QList<QString> &paths() const { return m_paths; }
    void commit() const; // throws AppError

private:
    QList<QString> m_paths;
    QList<QByteArray> m_contents;
};
