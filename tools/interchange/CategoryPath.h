#pragma once

#include <QString>
#include <QStringList>

// Moodle category paths, "$course$/top/Exam 1/VLANs": "/" separates levels and
// "//" stands for a slash inside a name. The context and "top" levels say where
// Moodle keeps the category, not what it is, so they are dropped on reading.
namespace CategoryPath {

QStringList parse(const QString &path);
QString format(const QStringList &levels); // with the "$course$/top/" prefix

// A title that is a whole number in 1..2^31-1 becomes the question's ID (0: none).
qint32 idFromTitle(const QString &title);

} // namespace CategoryPath
