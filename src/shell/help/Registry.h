#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Read-only access to the system registry, as much as the About box needs to find the
// system-information tool. Subclasses only fetch a value's stored bytes; the reading rules
// (buffer size, trimming, decoding) live here once so every platform shares them.
class Registry
{
public:
    enum class Root { ClassesRoot, CurrentUser, LocalMachine, Users };

    // Value types as the registry numbers them.
    static constexpr quint32 stringType = 1; // REG_SZ
    static constexpr quint32 numberType = 4; // REG_DWORD, little-endian
    // The query buffer: longer values are not read.
    static constexpr int bufferSize = 1024;

    struct StoredValue
    {
        quint32 type = 0;
        QByteArray bytes; // as stored, terminating NUL of a string included if it was written
    };

    virtual ~Registry() = default;

    // Reads a value into text; false, with text emptied, when the key or value cannot be
    // read. Values of types other than string and number leave text as passed.
    bool GetKeyValue(Root root, const QString &keyPath, const QString &valueName,
                     QString &text) const;

    // The text a read value gives: the bytes are trimmed of one terminating NUL, then a
    // string is taken as ANSI text and a number becomes "&h" and its bytes, last first.
    static void decodeValue(quint32 type, const QByteArray &bytes, QString &text);

protected:
    // The value's type and bytes; nullopt when the key cannot be opened or the value
    // cannot be queried.
    virtual std::optional<StoredValue> storedValue(Root root, const QString &keyPath,
                                                   const QString &valueName) const = 0;
};

// The registry of a system that has none: every key is missing.
class NoRegistry : public Registry
{
protected:
    std::optional<StoredValue> storedValue(Root, const QString &, const QString &) const override
    {
        return std::nullopt;
    }
};
