#include "bank/BankConnection.h"

#include "BankFixture.h"
#include "bank/RecordView.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <unistd.h>

// Direct operations: table views, the dynaset the draw fills, the bulk read, failures that
// must name what is missing, and the write check made before an exam starts.
class BankConnectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableView_data();
    void tableView();
    void indexNames();
    void dynasetFindAddUpdate();
    void columnValuesInStoredOrder();
    void failures_data();
    void failures();
    void ensureWritableOnGoodBank();
    void ensureWritableWhileLocked_data();
    void ensureWritableWhileLocked();
    void ensureWritableReadOnly_data();
    void ensureWritableReadOnly();
};

void BankConnectionTest::tableView_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("foundId");

    QTest::newRow("hit") << QString() << "=" << 1005 << true << 1005;
    QTest::newRow("below first") << QString() << "=" << 1000 << false << 0;
    QTest::newRow("above last") << QString() << "=" << 1013 << false << 0;
    QTest::newRow("gap") << "DELETE FROM exam1 WHERE ID = 1005"
                         << "=" << 1005 << false << 0;
    QTest::newRow("at or above a gap") << "DELETE FROM exam1 WHERE ID = 1005"
                                       << ">=" << 1005 << true << 1006;
    QTest::newRow("below a gap") << "DELETE FROM exam1 WHERE ID = 1005"
                                 << "<" << 1006 << true << 1004;
}

void BankConnectionTest::tableView()
{
    QFETCH(QString, setup);
    QFETCH(QString, comparison);
    QFETCH(int, key);
    QFETCH(bool, found);
    QFETCH(int, foundId);

    BankFixture bank;
    if (!setup.isEmpty())
        bank.exec(setup);
    BankConnection connection(bank.fileName());
    TableView table = connection.openTable(QStringLiteral("exam1"));
    table.moveFirst();
    QCOMPARE(table.value(QStringLiteral("ID")).toInt(), 1001);
    table.moveLast();
    QCOMPARE(table.value(QStringLiteral("id")).toInt(), 1012);
    QCOMPARE(table.recordCount(), setup.isEmpty() ? 12 : 11);

    table.setIndex(QStringLiteral("PRIMARYKEY"));
    table.seek(comparison, key);
    QCOMPARE(table.noMatch(), !found);
    QCOMPARE(table.hasCurrentRow(), found);
    if (found) {
        QCOMPARE(table.value(QStringLiteral("ID")).toInt(), foundId);
        QCOMPARE(table.value(QStringLiteral("question")).toString(),
                 QStringLiteral("Question %1").arg(foundId));
    } else {
        QVERIFY_THROWS_EXCEPTION(AppError, table.value(QStringLiteral("ID")));
    }
    // The same view seeks again (the draw does so many times).
    table.seek(QStringLiteral("="), 1012);
    QVERIFY(!table.noMatch());
    QCOMPARE(table.value(QStringLiteral("ID")).toInt(), 1012);
}

void BankConnectionTest::indexNames()
{
    BankFixture bank;
    bank.exec(QStringLiteral("CREATE INDEX byQuestion ON exam1 (question)"));
    BankConnection connection(bank.fileName());
    TableView table = connection.openTable(QStringLiteral("exam1"));
    try {
        table.seek(QStringLiteral("="), 1001);
        QFAIL("seek without an index must fail");
    } catch (const AppError &e) {
        QCOMPARE(e.code(), ErrorCode::IndexNotFound);
    }
    try {
        table.setIndex(QStringLiteral("noSuchIndex"));
        QFAIL("an unknown index must fail");
    } catch (const AppError &e) {
        QCOMPARE(e.code(), ErrorCode::IndexNotFound);
        QVERIFY(e.description().contains(QStringLiteral("noSuchIndex")));
    }
    table.setIndex(QStringLiteral("BYQUESTION"));
    table.seek(QStringLiteral("="), QStringLiteral("Question 1007"));
    QCOMPARE(table.value(QStringLiteral("ID")).toInt(), 1007);
    table.moveLast(); // in key order: "Question 1012" sorts last
    QCOMPARE(table.value(QStringLiteral("ID")).toInt(), 1012);
}

void BankConnectionTest::dynasetFindAddUpdate()
{
    BankFixture bank;
    BankConnection connection(bank.fileName());
    connection.execute(QStringLiteral("delete * from tblrandom;"));
    DynasetView drawn = connection.openDynaset(QStringLiteral("tblrandom"));
    QVERIFY(!drawn.findFirst(QStringLiteral("ID =17")));
    QVERIFY(drawn.noMatch());

    for (const int id : {17, 4, 170}) {
        drawn.addNew();
        drawn.setValue(QStringLiteral("SL_NO"), id / 2);
        drawn.setValue(QStringLiteral("ID"), id);
        drawn.update();
    }
    QVERIFY(drawn.findFirst(QStringLiteral("ID =17")));
    QVERIFY(!drawn.noMatch());
    QCOMPARE(drawn.value(QStringLiteral("sl_no")).toInt(), 8);
    QVERIFY(!drawn.findFirst(QStringLiteral("ID =1")));
    QVERIFY(drawn.noMatch());
    QVERIFY_THROWS_EXCEPTION(AppError, drawn.value(QStringLiteral("sl_no")));

    // Set by position, as the peek stores the shown question.
    DynasetView peek = connection.openDynaset(QStringLiteral("showans"));
    peek.addNew();
    peek.setValue(1, QStringLiteral("1003"));
    peek.update();
    QCOMPARE(bank.joined(QStringLiteral("SELECT typeof(id) || ':' || id FROM showans")),
             QStringLiteral("integer:1003"));
    QCOMPARE(bank.joined(QStringLiteral("SELECT ID FROM tblRandom")), QStringLiteral("17,4,170"));

    try {
        drawn.update();
        QFAIL("Update without AddNew must fail");
    } catch (const AppError &e) {
        QCOMPARE(e.code(), ErrorCode::UpdateWithoutAddNew);
    }
}

void BankConnectionTest::columnValuesInStoredOrder()
{
    BankFixture bank;
    bank.exec(QStringLiteral("INSERT INTO tblRandom VALUES (1, 1009), (2, 1002), (3, 1005)"));
    BankConnection connection(bank.fileName());
    QCOMPARE(connection.columnValues(QStringLiteral("tblRandom"), QStringLiteral("ID")),
             (QList<qint64>{1009, 1002, 1005}));
    QCOMPARE(connection.columnValues(QStringLiteral("exam2"), QStringLiteral("id")).size(), 12);
    QVERIFY_THROWS_EXCEPTION(
        AppError, connection.columnValues(QStringLiteral("exam1"), QStringLiteral("question")));
}

namespace {

enum class Action { Open, Execute, OpenTable, OpenDynaset, ViewRefresh, ViewValue, ViewBind };

} // namespace

void BankConnectionTest::failures_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file"); // "bank", "missing" or "text"
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("named");

    const auto row = [](const char *name, Action action, const char *file, const QString &text,
                        ErrorCode code, const QStringList &named) {
        QTest::newRow(name) << int(action) << QString::fromLatin1(file) << text << int(code)
                            << named;
    };
    const QString bankName = QStringLiteral("drova09.mdb");
    row("missing file", Action::Open, "missing", {}, ErrorCode::BankFileNotFound, {"nothere.mdb"});
    row("missing file, view", Action::ViewRefresh, "missing", "cat", ErrorCode::BankFileNotFound,
        {"nothere.mdb"});
    row("text file", Action::Open, "text", {}, ErrorCode::NotABank, {"notes.mdb"});
    row("text file, view", Action::ViewRefresh, "text", "cat", ErrorCode::NotABank, {"notes.mdb"});
    row("missing table", Action::Execute, "bank", "delete * from tblrandm;",
        ErrorCode::TableNotFound, {"tblrandm", "delete * from tblrandm;", bankName});
    row("missing column", Action::Execute, "bank", "UPDATE exam1 SET exam1.correctanswer5 = No;",
        ErrorCode::ColumnNotFound,
        {"correctanswer5", "UPDATE exam1 SET exam1.correctanswer5 = No;"});
    row("select executed", Action::Execute, "bank", "SELECT * FROM cat", ErrorCode::QueryFailed,
        {"SELECT * FROM cat"});
    row("two statements", Action::Execute, "bank", "delete * from cat; delete * from exam1;",
        ErrorCode::QueryFailed, {"delete * from cat; delete * from exam1;"});
    row("missing table, table view", Action::OpenTable, "bank", "exam4", ErrorCode::TableNotFound,
        {"exam4"});
    row("missing table, dynaset", Action::OpenDynaset, "bank", "tblRandomX",
        ErrorCode::TableNotFound, {"tblRandomX"});
    row("missing table source", Action::ViewRefresh, "bank", "Test Informations",
        ErrorCode::TableNotFound, {"Test Informations"});
    row("missing column in query", Action::ViewRefresh, "bank",
        "SELECT exam1.catid, exam1.categ FROM exam1", ErrorCode::ColumnNotFound,
        {"exam1.categ", "SELECT exam1.catid, exam1.categ FROM exam1"});
    row("missing table in join", Action::ViewRefresh, "bank",
        "SELECT exam44.* FROM exam44 INNER JOIN showans ON exam44.ID = showans.id;",
        ErrorCode::TableNotFound, {"exam44"});
    row("missing column by name", Action::ViewValue, "bank", "correctanswer9",
        ErrorCode::ColumnNotFound, {"correctanswer9", "exam11"});
    row("bound to a missing column", Action::ViewBind, "bank", "diagram2",
        ErrorCode::ColumnNotFound, {"diagram2", "exam11", "picture"});
}

void BankConnectionTest::failures()
{
    QFETCH(int, action);
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QStringList, named);

    BankFixture bank;
    QString fileName = bank.fileName();
    if (file == u"missing") {
        fileName = bank.folder() + QStringLiteral("/nothere.mdb");
    } else if (file == u"text") {
        fileName = bank.folder() + QStringLiteral("/notes.mdb");
        QFile notes(fileName);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write(
            QByteArray("These are notes about the questions, not a database.\n").repeated(20));
    }
    try {
        switch (Action(action)) {
        case Action::Open:
            BankConnection(fileName).fileName();
            break;
        case Action::Execute:
            BankConnection(fileName).execute(text);
            break;
        case Action::OpenTable:
            BankConnection(fileName).openTable(text);
            break;
        case Action::OpenDynaset:
            BankConnection(fileName).openDynaset(text);
            break;
        case Action::ViewRefresh: {
            RecordView view(fileName, RecordView::Kind::Updatable);
            view.setRecordSource(text);
            view.refresh();
            break;
        }
        case Action::ViewValue: {
            RecordView view(fileName, RecordView::Kind::ReadOnly);
            view.setRecordSource(QStringLiteral("exam11"));
            view.refresh();
            view.value(text);
            break;
        }
        case Action::ViewBind: {
            QObject picture;
            picture.setObjectName(QStringLiteral("picture"));
            RecordView view(fileName, RecordView::Kind::ReadOnly);
            view.bind(&picture, text, "objectName");
            view.setRecordSource(QStringLiteral("exam11"));
            view.refresh();
            break;
        }
        }
        QFAIL("no AppError thrown");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), code);
        for (const QString &part : named)
            QVERIFY2(e.description().contains(part), qPrintable(e.description()));
    }
}

void BankConnectionTest::ensureWritableOnGoodBank()
{
    BankFixture bank;
    bank.exec(QStringLiteral("PRAGMA user_version = 7"));
    BankConnection connection(bank.fileName());
    connection.ensureWritable();
    // The probe is rolled back: header and tables as before, no journal left behind.
    QCOMPARE(bank.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 7);
    QVERIFY(!QFileInfo::exists(bank.fileName() + QStringLiteral("-journal")));
    connection.execute(QStringLiteral("delete * from cat;"));
    QCOMPARE(bank.scalar(QStringLiteral("SELECT count(*) FROM cat")).toInt(), 0);
}

void BankConnectionTest::ensureWritableWhileLocked_data()
{
    QTest::addColumn<QString>("lock");
    QTest::newRow("write lock held") << "BEGIN IMMEDIATE";
    QTest::newRow("exclusive lock held") << "BEGIN EXCLUSIVE";
}

void BankConnectionTest::ensureWritableWhileLocked()
{
    QFETCH(QString, lock);
    BankFixture bank;
    BankConnection connection(bank.fileName());
    connection.setBusyTimeout(100);
    SqliteDatabase other(bank.fileName(), SqliteDatabase::Mode::ReadWrite);
    other.exec(lock);
    try {
        connection.ensureWritable();
        QFAIL("a locked bank must fail");
    } catch (const AppError &e) {
        QCOMPARE(e.code(), ErrorCode::BankLocked);
        QVERIFY2(e.description().contains(bank.fileName()), qPrintable(e.description()));
    }
    other.exec(QStringLiteral("ROLLBACK"));
    connection.ensureWritable(); // free again
}

void BankConnectionTest::ensureWritableReadOnly_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder, no journal possible") << true;
}

void BankConnectionTest::ensureWritableReadOnly()
{
    QFETCH(bool, folder);
    if (geteuid() == 0)
        QSKIP("file modes do not stop root");
    BankFixture bank;
    const QString target = folder ? bank.folder() : bank.fileName();
    const QFile::Permissions before = QFile::permissions(target);
    QVERIFY(QFile::setPermissions(
        target, QFile::ReadOwner | QFile::ReadUser |
                    (folder ? QFile::ExeOwner | QFile::ExeUser : QFile::Permissions())));
    try {
        BankConnection connection(bank.fileName());
        connection.ensureWritable();
        QFile::setPermissions(target, before);
        QFAIL("a read-only bank must fail");
    } catch (const AppError &e) {
        QFile::setPermissions(target, before);
        QCOMPARE(e.code(), ErrorCode::BankWriteFailed);
        QVERIFY2(e.description().contains(bank.fileName()), qPrintable(e.description()));
    }
}

QTEST_GUILESS_MAIN(BankConnectionTest)
#include "BankConnectionTest.moc"
