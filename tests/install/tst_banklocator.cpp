#include "install/BankLocator.h"
#include "shell/SingleCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QString bankName = QStringLiteral("drova09.mdb");
const QString exhibit = QStringLiteral("switch.svg");

// The locator never opens a bank, so a few bytes stand in for each version.
QByteArray bankBytes(const QString &version)
{
    return "bank " + version.toUtf8();
}

QByteArray exhibitBytes(const QString &version)
{
    return "<svg>" + version.toUtf8() + "</svg>";
}

QByteArray digestOf(const QString &version)
{
    return QCryptographicHash::hash(bankBytes(version), QCryptographicHash::Sha256).toHex();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below a folder with its content: what "nothing written there" compares.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, read(path));
    }
    return files;
}

} // namespace

class TestBankLocator : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    BankLocator::Places m_places;

    QString work(const QString &name) const { return QDir(m_places.workingDir).filePath(name); }
    QString own(const QString &name) const { return QDir(m_places.userDir).filePath(name); }
    QString installed(const QString &name) const
    {
        return QDir(m_places.installedDir).filePath(name);
    }

    // An own copy of a version with its exhibit, made from the installed bank `stampOf`
    // (empty: no stamp, as when a copy was cut short).
    void makeOwnCopy(const QString &version, const QString &stampOf)
    {
        QVERIFY(write(own(bankName), bankBytes(version)));
        QVERIFY(write(own(exhibit), exhibitBytes(version)));
        if (!stampOf.isEmpty())
            QVERIFY(write(own(bankName + BankLocator::stampSuffix()), digestOf(stampOf) + '\n'));
    }

    // Installs a version as the package does: read-only files, the demo bank beside it.
    // What a running copy of the program holds for its whole run.
    std::unique_ptr<QLockFile> holdLock() const
    {
        auto lock = std::make_unique<QLockFile>(SingleCopy::lockFileName(own(bankName)));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            qFatal("the running copy's lock could not be taken");
        return lock;
    }

    void install(const QString &version)
    {
        setInstalledWritable(true);
        QVERIFY(write(installed(bankName), bankBytes(version)));
        QVERIFY(write(installed(exhibit), exhibitBytes(version)));
        // The demo bank lies beside it and is no exhibit of this one.
        QVERIFY(write(installed(QStringLiteral("drova009.mdb")), "demo"));
        setInstalledWritable(false);
    }

    void setInstalledWritable(bool writable)
    {
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        for (const QString &name : QDir(m_places.installedDir).entryList(QDir::Files))
            QFile::setPermissions(installed(name),
                                  writable ? readOnly | QFile::WriteOwner : readOnly);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_root.isValid());
        const QDir root(m_root.path());
        m_places = {root.filePath(QStringLiteral("work")),
                    root.filePath(QStringLiteral("data/tarnwick")),
                    root.filePath(QStringLiteral("installed"))};
        QVERIFY(root.mkpath(QStringLiteral("work")));
        QVERIFY(root.mkpath(QStringLiteral("installed")));
    }

    void cleanup()
    {
        // Read-only installed files must go too, for the next case starts from nothing.
        setInstalledWritable(true);
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path());
    }

    void findsTheBank_data()
    {
        QTest::addColumn<bool>("inWorkingDir");
        QTest::addColumn<QString>("ownVersion");       // "" no own copy
        QTest::addColumn<QString>("ownStampOf");       // "" no stamp
        QTest::addColumn<QString>("installedVersion"); // "" nothing installed
        QTest::addColumn<bool>("examRunning");         // another running copy holds the own copy
        QTest::addColumn<bool>("journal");             // a crash left unfinished changes
        QTest::addColumn<bool>("folderBlocked");       // a file where the per-user folder goes
        QTest::addColumn<bool>("startedInInstalled");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("ownAfter"); // "" no own copy afterwards
        QTest::addColumn<QString>("problemHas");

        using O = BankLocation::Origin;
        // clang-format off
        QTest::newRow("working directory first")
            << true << "1" << "1" << "2" << false << false << false << false
            << int(O::WorkingDirectory) << "1" << "";
        QTest::newRow("working directory, nothing else")
            << true << "" << "" << "" << false << false << true << false
            << int(O::WorkingDirectory) << "" << "";
        QTest::newRow("own copy as it was")
            << false << "2" << "2" << "2" << false << false << false << false
            << int(O::UserCopy) << "2" << "";
        QTest::newRow("own copy, nothing installed")
            << false << "1" << "1" << "" << false << false << false << false
            << int(O::UserCopy) << "1" << "";
        QTest::newRow("first use copies bank and exhibits")
            << false << "" << "" << "1" << false << false << false << false
            << int(O::FirstUseCopy) << "1" << "";
        QTest::newRow("started inside the installed folder")
            << false << "" << "" << "1" << false << false << false << true
            << int(O::FirstUseCopy) << "1" << "";
        QTest::newRow("upgrade replaces the own copy")
            << false << "1" << "1" << "2" << false << false << false << false
            << int(O::ReplacedCopy) << "2" << "";
        QTest::newRow("copy cut short before its stamp is made again")
            << false << "1" << "" << "1" << false << false << false << false
            << int(O::ReplacedCopy) << "1" << "";
        QTest::newRow("never during an exam")
            << false << "1" << "1" << "2" << true << false << false << false
            << int(O::UserCopy) << "1" << "";
        QTest::newRow("unfinished changes keep the old copy")
            << false << "1" << "1" << "2" << false << true << false << false
            << int(O::UserCopy) << "1" << "unfinished changes";
        QTest::newRow("per-user folder cannot be made")
            << false << "" << "" << "1" << false << false << true << false
            << int(O::NotUsable) << "" << "Could not make your copy of the question bank";
        QTest::newRow("nowhere")
            << false << "" << "" << "" << false << false << false << false
            << int(O::NotUsable) << "" << "Could not find file 'drova09.mdb' (looked in ";
        // clang-format on
    }

    void findsTheBank()
    {
        QFETCH(bool, inWorkingDir);
        QFETCH(QString, ownVersion);
        QFETCH(QString, ownStampOf);
        QFETCH(QString, installedVersion);
        QFETCH(bool, examRunning);
        QFETCH(bool, journal);
        QFETCH(bool, folderBlocked);
        QFETCH(bool, startedInInstalled);
        QFETCH(int, origin);
        QFETCH(QString, ownAfter);
        QFETCH(QString, problemHas);

        if (inWorkingDir)
            QVERIFY(write(work(bankName), bankBytes(QStringLiteral("work"))));
        if (folderBlocked)
            QVERIFY(write(m_places.userDir, "in the way"));
        if (!ownVersion.isEmpty())
            makeOwnCopy(ownVersion, ownStampOf);
        if (journal)
            QVERIFY(write(own(bankName + QStringLiteral("-journal")), "hot"));

        // The running copy holds the one-copy lock beside its bank for its whole run.
        std::unique_ptr<QLockFile> running;
        if (examRunning)
            running = holdLock();
        if (!installedVersion.isEmpty())
            install(installedVersion);
        if (startedInInstalled) {
            m_places.workingDir = m_places.installedDir;
            QVERIFY(QFileInfo::exists(work(bankName)));
        }
        const auto installedBefore = snapshot(m_places.installedDir);
        const QByteArray workBefore = read(work(bankName));

        const BankLocation found = BankLocator(bankName, m_places).locate();

        QCOMPARE(int(found.origin), origin);
        QCOMPARE(found.usable(), origin != int(BankLocation::Origin::NotUsable));
        if (origin == int(BankLocation::Origin::WorkingDirectory))
            QCOMPARE(found.file, work(bankName));
        else
            QCOMPARE(found.file, own(bankName));
        if (problemHas.isEmpty())
            QCOMPARE(found.problem, QString());
        else
            QVERIFY2(found.problem.contains(problemHas), qPrintable(found.problem));
        if (!found.usable())
            QVERIFY(!QFileInfo::exists(found.file)); // the first open fails, explained

        // The own copy, its exhibit and its stamp afterwards.
        if (ownAfter.isEmpty()) {
            QVERIFY(!QFileInfo::exists(own(bankName)));
        } else {
            QCOMPARE(read(own(bankName)), bankBytes(ownAfter));
            QCOMPARE(read(own(exhibit)), exhibitBytes(ownAfter));
            QVERIFY(QFileInfo(own(bankName)).isWritable());
        }
        const bool madeNow = origin == int(BankLocation::Origin::FirstUseCopy) ||
                             origin == int(BankLocation::Origin::ReplacedCopy);
        if (madeNow)
            QCOMPARE(read(own(bankName + BankLocator::stampSuffix())).trimmed(),
                     digestOf(installedVersion));
        QVERIFY(!QFileInfo::exists(own(QStringLiteral("drova009.mdb"))));
        // The lock is the running copy's alone: the locator holds it only while it copies.
        if (QFileInfo(m_places.userDir).isDir()) {
            QLockFile probe(SingleCopy::lockFileName(own(bankName)));
            probe.setStaleLockTime(0);
            QCOMPARE(probe.tryLock(0), !examRunning);
        }

        // Nothing is written where the package put its files or in the working directory.
        QCOMPARE(snapshot(m_places.installedDir), installedBefore);
        QCOMPARE(read(work(bankName)), workBefore);
    }

    void theMissingBankMessageNamesEveryPlace()
    {
        const BankLocation found = BankLocator(bankName, m_places).locate();
        for (const QString &place : {m_places.workingDir, m_places.userDir, m_places.installedDir})
            QVERIFY2(found.problem.contains(QDir::toNativeSeparators(place)),
                     qPrintable(found.problem));
    }

    void anUpgradeWaitsUntilTheRunningCopyEnds()
    {
        install(QStringLiteral("1"));
        QCOMPARE(int(BankLocator(bankName, m_places).locate().origin),
                 int(BankLocation::Origin::FirstUseCopy));
        std::unique_ptr<QLockFile> first = holdLock();

        // The package is upgraded while the first copy is still running.
        install(QStringLiteral("2"));
        const BankLocation second = BankLocator(bankName, m_places).locate();
        QCOMPARE(int(second.origin), int(BankLocation::Origin::UserCopy));
        QCOMPARE(read(own(bankName)), bankBytes(QStringLiteral("1")));

        // Once it has ended, the next start takes the new bank.
        first.reset();
        const BankLocation third = BankLocator(bankName, m_places).locate();
        QCOMPARE(int(third.origin), int(BankLocation::Origin::ReplacedCopy));
        QCOMPARE(read(own(bankName)), bankBytes(QStringLiteral("2")));
        QCOMPARE(read(own(exhibit)), exhibitBytes(QStringLiteral("2")));
    }
};

QTEST_GUILESS_MAIN(TestBankLocator)
#include "tst_banklocator.moc"
