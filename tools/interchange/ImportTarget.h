#pragma once

#include "tools/SourceError.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <yaml-cpp/yaml.h>

// The bank sources an import adds to: what bank.yaml already names (its
// categories, exhibits folder and the IDs exam N uses), read without the full
// builder's checks, since a bank half-way through its imports need not build yet.
struct ImportTarget
{
    QString dir;
    bool exists = false; // bank.yaml is there
    YAML::Node root;
    QStringList categories;
    QString exhibitDir; // absolute
    QSet<qint32> ids;   // of the exam imported into
    QStringList files;  // every question file bank.yaml names, relative as written

    static ImportTarget read(const QString &dir, int exam, QList<SourceError> &errors);

    // bank.yaml with the new categories, the new files of the exam and, where the exam keeps
    // only listed IDs, the new IDs.
    QByteArray updatedBankYaml(const QStringList &newCategories, int exam, const QStringList &newFiles,
                               const QList<qint32> &newIds, const QString &description) const;
};
