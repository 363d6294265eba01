// Feeds arbitrary bank sources to the bank-source reader. The input is split at the first
// line "#@questions": what stands before it is bank.yaml, what follows is q.yaml, the one
// question file a bank.yaml may name. The reader must report errors, never crash or hang.
#include "tools/BankSourceReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QByteArray marker("\n#@questions\n");
    const qsizetype split = input.indexOf(marker);
    writeFile(folder.filePath(QStringLiteral("bank.yaml")),
              split < 0 ? input : input.left(split));
    writeFile(folder.filePath(QStringLiteral("q.yaml")),
              split < 0 ? QByteArray() : input.mid(split + marker.size()));
    BankSourceReader reader(folder.path());
    reader.read();
    return 0;
}
