#pragma once

#include <QString>

#include <memory>

class AppContext;
class QLockFile;

// One running copy per bank file: a second copy would clear the marks the first one's exam
// has stored. The lock is a file beside the bank; one left by a crashed copy is taken over.
class SingleCopy
{
public:
    explicit SingleCopy(AppContext &context);
    ~SingleCopy();
    SingleCopy(const SingleCopy &) = delete;
    SingleCopy &operator=(const SingleCopy &) = delete;

    // True when this copy may use the bank. False, after telling the candidate, when another
    // running copy holds it; the bank is not touched then. Where no lock can be made at all (a
    // read-only folder) nothing can be stored either, so the copy goes on.
    bool claim();

    static QString lockFileName(const QString &bankFile);

private:
    AppContext &m_context;
    std::unique_ptr<QLockFile> m_lock;
};
