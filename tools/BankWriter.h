#pragma once

#include "tools/BankSource.h"

#include <QString>

// Turns a validated BankSource into a bank file: exam tables with cleared marks,
// key tables with the correct marks, categories, test information and empty
// scratch tables; the exhibits the questions name are copied beside it.
class BankWriter
{
public:
    // Replaces outFile as a whole or not at all: the bank is written under a
    // temporary name and renamed into place after the exhibits were copied.
    // Throws AppError naming the file that could not be written.
    static void write(const BankSource &source, const QString &outFile);
};
