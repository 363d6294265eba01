#pragma once

#include <QStringList>
#include <QTextStream>

// The import and export commands of drova-bank: arguments in, messages out,
// exit status returned (0 all well, 1 problems, 2 wrong usage).
namespace InterchangeCommands {

int import(const QStringList &args, QTextStream &out, QTextStream &err);
int exportBank(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace InterchangeCommands
