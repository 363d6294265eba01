#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Where the program's question bank was found, or why none can be used.
struct BankLocation
{
    enum class Origin {
        WorkingDirectory, // a bank beside the candidate's working directory, used as it is
        UserCopy,         // the candidate's own copy, as it was
        FirstUseCopy,     // the own copy, made from the installed bank at this start
        ReplacedCopy,     // the own copy, replaced by a changed installed bank at this start
        NotUsable,        // no bank: problem says why
    };

    Origin origin = Origin::NotUsable;
    // The file every open names. Bare when found in the working directory, as before.
    QString file;
    // Set when no bank can be used (names every place searched), or when an installed
    // update had to wait (the own copy was in use); empty otherwise.
    QString problem;
    bool usable() const { return origin != Origin::NotUsable; }
};
