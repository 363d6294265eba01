#include "WorkingFolder.h"

#include <QDir>

bool WorkingFolder::enter()
{
    if (!m_dir.isValid())
        return false;
    m_oldDir = QDir::currentPath();
    return QDir::setCurrent(m_dir.path());
}

void WorkingFolder::leave()
{
    if (m_oldDir.isEmpty())
        return;
    QDir::setCurrent(m_oldDir);
    m_oldDir.clear();
}
