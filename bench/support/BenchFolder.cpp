#include "support/BenchFolder.h"

#include <QDir>

BenchFolder::BenchFolder() : m_oldDir(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

BenchFolder::~BenchFolder()
{
    QDir::setCurrent(m_oldDir);
}
