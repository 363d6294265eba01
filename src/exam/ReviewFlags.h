#pragma once

#include <QSet>
#include <QtGlobal>

// The questions the candidate marked for review, by question ID. Kept by the exam screen's
// instance rather than in the bank, so a bank with only the usual tables works and every
// new exam starts with none.
class ReviewFlags
{
public:
    void set(qint64 id, bool marked);
    bool isMarked(qint64 id) const { return m_marked.contains(id); }
    qsizetype count() const { return m_marked.size(); }
    void clear() { m_marked.clear(); }

private:
    QSet<qint64> m_marked;
};
