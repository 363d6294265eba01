#include "exam/ReviewFlags.h"

void ReviewFlags::set(qint64 id, bool marked)
{
    if (marked)
        m_marked.insert(id);
    else
        m_marked.remove(id);
}
