#include "bank/RecordView.h"

#include "BankFixture.h"
#include "bank/RecordTableModel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <array>
#include <memory>

// Record views with real controls bound: what they show, where they move, and what they write
// back (changed values only, into the table each column came from) or never write.
class RecordViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movesAndEnds();
    void presents_data();
    void presents();
    void writesBackOnLeaving_data();
    void writesBackOnLeaving();
    void writesOnlyChangedValues();
    void writesToOriginTable();
    void refusesUnwritableColumns_data();
    void refusesUnwritableColumns();
    void storesYesAsTheBankDoes_data();
    void storesYesAsTheBankDoes();
    void readOnlyNeverWrites();
    void emptyView();
    void appendsToTables_data();
    void appendsToTables();
    void gridModel();
};

namespace {

const QString examQuery = QStringLiteral(
    "SELECT tblRandom.id, exam1.* FROM exam1 INNER JOIN tblRandom ON tblRandom.ID = exam1.ID ;");

const QString drawn =
    QStringLiteral("INSERT INTO tblRandom VALUES (1, 1005), (2, 1002), (3, 1009)");

// The exam screen's controls bound to its view.
struct ExamControls
{
    explicit ExamControls(RecordView &view)
    {
        for (int i = 0; i < 4; ++i) {
            marks[i] = std::make_unique<QCheckBox>();
            view.bind(marks[i].get(), QStringLiteral("correctanswer%1").arg(i + 1));
        }
        view.bind(&question, QStringLiteral("question"));
        view.bind(&id, QStringLiteral("tblrandom.ID"));
        view.bind(&diagram, QStringLiteral("diagram1"));
    }
    std::array<std::unique_ptr<QCheckBox>, 4> marks;
    QTextEdit question;
    QLineEdit id;
    QLineEdit diagram;
};

QString allMarks(BankFixture &bank, const QString &table)
{
    return bank.joined(QStringLiteral("SELECT ID || ':' || correctanswer1 || correctanswer2 || "
                                      "correctanswer3 || correctanswer4 FROM %1")
                           .arg(table));
}

} // namespace

void RecordViewTest::movesAndEnds()
{
    BankFixture bank;
    bank.exec(drawn);
    RecordView view(bank.fileName(), RecordView::Kind::Updatable);
    ExamControls controls(view);
    QSignalSpy moved(&view, &RecordView::currentRowChanged);
    view.setRecordSource(examQuery);
    QVERIFY(!view.isOpen());
    view.refresh();
    QCOMPARE(moved.size(), 1);
    QCOMPARE(view.recordCount(), 3);
    QVERIFY(!view.bof() && !view.eof());
    QCOMPARE(controls.id.text(), QStringLiteral("1005"));
    QCOMPARE(controls.question.toPlainText(), QStringLiteral("Question 1005"));

    view.moveNext();
    view.moveNext();
    QCOMPARE(view.absolutePosition(), 2);
    QCOMPARE(controls.id.text(), QStringLiteral("1009"));
    view.moveNext(); // past the last row
    QVERIFY(view.eof());
    QVERIFY(!view.bof());
    QCOMPARE(view.absolutePosition(), -1);
    QVERIFY_THROWS_EXCEPTION(AppError, view.value(QStringLiteral("ID")));
    view.moveNext(); // stays there
    QVERIFY(view.eof());
    view.movePrevious(); // and comes back
    QVERIFY(!view.eof());
    QCOMPARE(view.value(QStringLiteral("ID")).toInt(), 1009);
    QCOMPARE(controls.id.text(), QStringLiteral("1009"));

    view.moveFirst();
    view.movePrevious();
    QVERIFY(view.bof());
    QVERIFY(!view.eof());
    view.movePrevious();
    QVERIFY(view.bof());
    view.moveNext();
    QCOMPARE(view.value(QStringLiteral("ID")).toInt(), 1005);
    view.moveLast();
    QCOMPARE(view.absolutePosition(), 2);
    QCOMPARE(view.recordCount(), 3);
    QCOMPARE(moved.size(), 11);

    view.close();
    QVERIFY(!view.isOpen());
    QVERIFY_THROWS_EXCEPTION(AppError, view.moveNext());
    view.refresh(); // opens again, first row current
    QCOMPARE(controls.id.text(), QStringLiteral("1005"));
}

void RecordViewTest::presents_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("No") << "0" << false;
    QTest::newRow("Yes") << "1" << true;
    QTest::newRow("Yes as -1") << "-1" << true;
    QTest::newRow("any non-zero") << "7" << true;
}

void RecordViewTest::presents()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    BankFixture bank;
    bank.exec(QStringLiteral("UPDATE exam11 SET correctanswer4 = %1 WHERE ID IN (1001, 1003)")
                  .arg(stored));
    RecordView view(bank.fileName(), RecordView::Kind::ReadOnly);
    QCheckBox mark;
    mark.setChecked(!checked);
    QLineEdit diagram;
    view.bind(&mark, QStringLiteral("correctanswer4"));
    view.bind(&diagram, QStringLiteral("diagram1"));
    view.setRecordSource(QStringLiteral("exam11"));
    view.refresh();
    QCOMPARE(mark.isChecked(), checked);
    view.moveNext(); // 1002: the only row with an exhibit, and no mark 4
    QCOMPARE(diagram.text(), QStringLiteral("c1_e1.svg"));
    QVERIFY(!mark.isChecked());
    view.moveNext(); // 1003: Null must clear the text, not leave the last row's
    QCOMPARE(diagram.text(), QString());
    QCOMPARE(mark.isChecked(), checked);
}

void RecordViewTest::writesBackOnLeaving_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("byUser");
    for (const char *leave :
         {"moveNext", "movePrevious", "moveFirst", "moveLast", "refresh", "close"}) {
        QTest::addRow("%s, clicked", leave) << QString::fromLatin1(leave) << true;
        QTest::addRow("%s, set by program", leave) << QString::fromLatin1(leave) << false;
    }
}

void RecordViewTest::writesBackOnLeaving()
{
    QFETCH(QString, leave);
    QFETCH(bool, byUser);
    BankFixture bank;
    bank.exec(drawn);
    const QString keyBefore = allMarks(bank, QStringLiteral("exam11"));
    RecordView view(bank.fileName(), RecordView::Kind::Updatable);
    ExamControls controls(view);
    view.setRecordSource(examQuery);
    view.refresh();
    view.moveNext(); // question 1002, the second drawn
    QCheckBox &third = *controls.marks[2];
    if (byUser)
        third.click();
    else
        third.setChecked(true);
    QCOMPARE(allMarks(bank, QStringLiteral("exam1")).count(QStringLiteral(":0000")), 12);

    if (leave == u"moveNext")
        view.moveNext();
    else if (leave == u"movePrevious")
        view.movePrevious();
    else if (leave == u"moveFirst")
        view.moveFirst();
    else if (leave == u"moveLast")
        view.moveLast();
    else if (leave == u"refresh")
        view.refresh();
    else
        view.close();

    QCOMPARE(
        bank.scalar(QStringLiteral("SELECT correctanswer3 FROM exam1 WHERE ID = 1002")).toInt(), 1);
    QCOMPARE(allMarks(bank, QStringLiteral("exam1")).count(QStringLiteral(":0000")), 11);
    QCOMPARE(allMarks(bank, QStringLiteral("exam11")), keyBefore);
    QCOMPARE(bank.joined(QStringLiteral("SELECT sl_no || '-' || ID FROM tblRandom")),
             QStringLiteral("1-1005,2-1002,3-1009"));

    // Coming back shows the stored mark, from the view's rows or from a new read.
    if (leave == u"close")
        view.refresh();
    view.moveFirst();
    view.moveNext();
    QVERIFY(third.isChecked());
    QCOMPARE(view.value(QStringLiteral("exam1.correctanswer3")).toInt(), 1);
}

void RecordViewTest::writesOnlyChangedValues()
{
    BankFixture bank;
    bank.exec(drawn);
    RecordView view(bank.fileName(), RecordView::Kind::Updatable);
    ExamControls controls(view);
    view.setRecordSource(examQuery);
    view.refresh();
    controls.marks[1]->setChecked(true);
    controls.marks[0]->setChecked(true);
    controls.marks[0]->setChecked(false); // back as shown: nothing to store
    // Someone else changes the row meanwhile; the view's copy is older.
    bank.exec(QStringLiteral("UPDATE exam1 SET question = 'Edited elsewhere', correctanswer1 = 1, "
                             "correctanswer4 = 1 WHERE ID = 1005"));
    view.moveNext();
    QCOMPARE(bank.joined(QStringLiteral("SELECT question || '|' || correctanswer1 || "
                                        "correctanswer2 || correctanswer3 || correctanswer4 FROM "
                                        "exam1 WHERE ID = 1005")),
             QStringLiteral("Edited elsewhere|1101"));
}

void RecordViewTest::writesToOriginTable()
{
    BankFixture bank;
    bank.exec(drawn);
    {
        // The first column named ID is tblRandom's position, not the question's ID.
        RecordView view(bank.fileName(), RecordView::Kind::Updatable);
        QCheckBox mark;
        QLineEdit id;
        view.bind(&mark, QStringLiteral("correctanswer1"));
        view.bind(&id, QStringLiteral("ID"));
        view.setRecordSource(QStringLiteral("SELECT tblRandom.sl_no AS ID, exam1.* FROM exam1 "
                                            "INNER JOIN tblRandom ON tblRandom.ID = exam1.ID"));
        view.refresh();
        QCOMPARE(id.text(), QStringLiteral("1"));
        mark.setChecked(true);
        view.moveNext();
    }
    QCOMPARE(bank.joined(QStringLiteral("SELECT ID FROM exam1 WHERE correctanswer1 = 1")),
             QStringLiteral("1005"));
    QCOMPARE(bank.joined(QStringLiteral("SELECT sl_no || '-' || ID FROM tblRandom")),
             QStringLiteral("1-1005,2-1002,3-1009"));

    // Both tables' marks in one row: each box writes to its own table only.
    bank.exec(QStringLiteral("UPDATE exam1 SET correctanswer1 = 0"));
    const QString keyBefore = allMarks(bank, QStringLiteral("exam11"));
    RecordView review(bank.fileName(), RecordView::Kind::Updatable);
    QCheckBox answered;
    QCheckBox key;
    review.bind(&answered, QStringLiteral("Exam1.correctanswer2"));
    review.bind(&key, QStringLiteral("exam11.correctanswer2"));
    review.setRecordSource(QStringLiteral(
        "SELECT exam1.ID, exam11.correctanswer1,  exam11.correctanswer2, exam1.correctanswer1, "
        "exam1.correctanswer2 FROM exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID  WHERE "
        "[exam1].[correctanswer2]<>[exam11].[correctanswer2]"));
    review.refresh();
    QCOMPARE(review.value(QStringLiteral("ID")).toInt(), 1002);
    QVERIFY(key.isChecked());
    QVERIFY(!answered.isChecked());
    answered.setChecked(true);
    review.moveNext();
    QCOMPARE(
        bank.scalar(QStringLiteral("SELECT correctanswer2 FROM exam1 WHERE ID = 1002")).toInt(), 1);
    QCOMPARE(allMarks(bank, QStringLiteral("exam11")), keyBefore);
}

void RecordViewTest::refusesUnwritableColumns_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("named");
    // The review query has no exam11.ID to find the key row by.
    QTest::newRow("no ID of the origin table")
        << "SELECT exam1.ID, exam11.correctanswer2 AS keyMark, exam1.correctanswer2 FROM exam1 "
           "INNER JOIN exam11 ON exam1.ID = exam11.ID"
        << "keyMark" << QStringList{"keyMark", "exam11"};
    QTest::newRow("expression") << "SELECT ID, correctanswer2 + 0 AS shown, correctanswer2 FROM "
                                   "exam1"
                                << "shown" << QStringList{"shown", "not a column of a table"};
}

void RecordViewTest::refusesUnwritableColumns()
{
    QFETCH(QString, source);
    QFETCH(QString, column);
    QFETCH(QStringList, named);
    BankFixture bank;
    const QString before = allMarks(bank, QStringLiteral("exam1")) + allMarks(bank, "exam11");
    RecordView view(bank.fileName(), RecordView::Kind::Updatable);
    QLineEdit bad;
    QCheckBox good;
    view.bind(&bad, column);
    view.bind(&good, QStringLiteral("exam1.correctanswer2"));
    view.setRecordSource(source);
    view.refresh();
    bad.setText(QStringLiteral("1"));
    good.setChecked(true);
    try {
        view.moveNext();
        QFAIL("the move must fail");
    } catch (const AppError &e) {
        for (const QString &part : named)
            QVERIFY2(e.description().contains(part), qPrintable(e.description()));
    }
    // Nothing written, not even the writable column, and the view stays on its row.
    QCOMPARE(allMarks(bank, QStringLiteral("exam1")) + allMarks(bank, "exam11"), before);
    QCOMPARE(view.absolutePosition(), 0);
}

void RecordViewTest::storesYesAsTheBankDoes_data()
{
    QTest::addColumn<int>("yes");
    QTest::newRow("Yes stored as 1") << 1;
    QTest::newRow("Yes stored as -1") << -1;
}

void RecordViewTest::storesYesAsTheBankDoes()
{
    QFETCH(int, yes);
    BankFixture bank(12, yes);
    bank.exec(drawn);
    RecordView view(bank.fileName(), RecordView::Kind::Updatable);
    ExamControls controls(view);
    view.setRecordSource(examQuery);
    view.refresh();
    // 1005 is a two-answer question (answers 1 and 2); mark it as the key does.
    controls.marks[0]->setChecked(true);
    controls.marks[1]->click();
    view.moveNext();
    // 1002 (answer 2): mark 3 by mistake, then clear it again on a second visit.
    controls.marks[2]->setChecked(true);
    view.moveNext();
    view.movePrevious();
    QVERIFY(controls.marks[2]->isChecked());
    QCOMPARE(
        bank.scalar(QStringLiteral("SELECT correctanswer3 FROM exam1 WHERE ID = 1002")).toInt(),
        yes);
    controls.marks[2]->setChecked(false);
    controls.marks[1]->setChecked(true);
    view.moveLast();

    QCOMPARE(allMarks(bank, QStringLiteral("exam1 WHERE ID IN (1002, 1005)")),
             QStringLiteral("1002:0") + QString::number(yes) + QStringLiteral("00,1005:") +
                 QString::number(yes) + QString::number(yes) + QStringLiteral("00"));
    // The scoring comparison with the key now counts both as right.
    QCOMPARE(bank.joined(QStringLiteral(
                 "SELECT exam1.ID FROM exam1 INNER JOIN exam11 ON exam1.ID = exam11.ID WHERE "
                 "[exam1].[correctanswer1]=[exam11].[correctanswer1] AND "
                 "[exam1].[correctanswer2]=[exam11].[correctanswer2] AND "
                 "[exam1].[correctanswer3]=[exam11].[correctanswer3] AND "
                 "[exam1].[correctanswer4]=[exam11].[correctanswer4]")),
             QStringLiteral("1002,1005"));
}

void RecordViewTest::readOnlyNeverWrites()
{
    BankFixture bank;
    bank.exec(QStringLiteral("INSERT INTO showans (id) VALUES (1003)"));
    const QString before =
        bank.joined(QStringLiteral("SELECT quote(exam11.explanation) || "
                                   "correctanswer1 || correctanswer2 FROM exam11"));
    RecordView peek(bank.fileName(), RecordView::Kind::ReadOnly);
    QCheckBox mark;
    QTextEdit explanation;
    peek.bind(&mark, QStringLiteral("correctanswer1"));
    peek.bind(&explanation, QStringLiteral("explanation"));
    peek.setRecordSource(QStringLiteral(
        "SELECT exam11.* FROM exam11 INNER JOIN showans ON exam11.ID = showans.id;"));
    peek.refresh();
    QCOMPARE(explanation.toPlainText(), QStringLiteral("Explanation 1003"));
    mark.click();
    explanation.setPlainText(QStringLiteral("typed over"));
    peek.moveNext();
    peek.movePrevious();
    peek.refresh();
    peek.close();
    QCOMPARE(bank.joined(QStringLiteral("SELECT quote(exam11.explanation) || correctanswer1 || "
                                        "correctanswer2 FROM exam11")),
             before);

    RecordView table(bank.fileName(), RecordView::Kind::ReadOnly);
    table.setRecordSource(QStringLiteral("showans"));
    table.refresh();
    try {
        table.addNew();
        QFAIL("a read-only view must refuse AddNew");
    } catch (const AppError &e) {
        QCOMPARE(e.code(), ErrorCode::BankWriteFailed);
    }
}

void RecordViewTest::emptyView()
{
    BankFixture bank;
    RecordView view(bank.fileName(), RecordView::Kind::Updatable);
    ExamControls controls(view);
    controls.id.setText(QStringLiteral("stale"));
    controls.marks[0]->setChecked(true);
    QSignalSpy moved(&view, &RecordView::currentRowChanged);
    view.setRecordSource(examQuery); // tblRandom is empty: a refused draw
    view.refresh();
    QVERIFY(view.isOpen());
    QCOMPARE(view.recordCount(), 0);
    QVERIFY(view.bof() && view.eof());
    QCOMPARE(controls.id.text(), QString());
    QVERIFY(!controls.marks[0]->isChecked());
    controls.marks[1]->setChecked(true); // no row to write it to
    view.moveNext();
    view.movePrevious();
    view.moveFirst();
    view.moveLast();
    QVERIFY(view.bof() && view.eof());
    QCOMPARE(moved.size(), 5);
    try {
        view.value(QStringLiteral("question"));
        QFAIL("no current row");
    } catch (const AppError &e) {
        QCOMPARE(e.code(), ErrorCode::NoCurrentRow);
    }
    QCOMPARE(allMarks(bank, QStringLiteral("exam1")).count(QStringLiteral(":0000")), 12);

    bank.exec(drawn);
    view.refresh();
    QCOMPARE(view.recordCount(), 3);
    QCOMPARE(controls.id.text(), QStringLiteral("1005"));
}

void RecordViewTest::appendsToTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("expected");

    // The peek stores the shown ID from a text box into the second column.
    QTest::newRow("showans by position")
        << "showans" << QList<int>{1} << QVariantList{QStringLiteral("1003")}
        << "SELECT showans_no || ':' || typeof(id) || ':' || id FROM showans"
        << "1:integer:1003";
    // The score sheet fills the third to fifth columns of a category row.
    QTest::newRow("cat_scores by position")
        << "cat_scores" << QList<int>{2, 3, 4} << QVariantList{3, 2, 67}
        << "SELECT quote(catid) || ':' || cat_total || ':' || Cat_correct || ':' || cat_scores "
           "FROM cat_scores"
        << "NULL:3:2:67";
    QTest::newRow("table with a blank in its name")
        << "[Test Information]" << QList<int>{0, 5} << QVariantList{QStringLiteral("Second"), 20}
        << "SELECT test_name || ':' || number_of_questions FROM [Test Information]"
        << "Switching practice:95,Second:20";
}

void RecordViewTest::appendsToTables()
{
    QFETCH(QString, table);
    QFETCH(QList<int>, positions);
    QFETCH(QVariantList, values);
    QFETCH(QString, check);
    QFETCH(QString, expected);
    BankFixture bank;
    RecordView view(bank.fileName(), RecordView::Kind::Updatable);
    view.setRecordSource(table);
    view.refresh();
    const int before = view.recordCount();
    try {
        view.update();
        QFAIL("Update without AddNew must fail");
    } catch (const AppError &e) {
        QCOMPARE(e.code(), ErrorCode::UpdateWithoutAddNew);
    }
    view.addNew();
    for (int i = 0; i < positions.size(); ++i)
        view.setValue(positions[i], values[i]);
    view.update();
    QCOMPARE(bank.joined(check), expected);
    QCOMPARE(view.recordCount(), before + 1);
    view.moveLast();
    QCOMPARE(view.value(positions.last()).toString(), values.last().toString());

    RecordView query(bank.fileName(), RecordView::Kind::Updatable);
    query.setRecordSource(QStringLiteral("SELECT * FROM cat"));
    query.refresh();
    QVERIFY_THROWS_EXCEPTION(AppError, query.addNew());
}

void RecordViewTest::gridModel()
{
    BankFixture bank;
    RecordView categories(bank.fileName(), RecordView::Kind::Updatable);
    categories.setRecordSource(QStringLiteral("cat"));
    RecordTableModel catGrid(&categories, {QStringLiteral("sl_no"), QStringLiteral("cat_desc")});
    QCOMPARE(catGrid.rowCount(), 0);
    categories.refresh();
    QCOMPARE(catGrid.rowCount(), 4);
    QCOMPARE(catGrid.columnCount(), 2);
    QCOMPARE(catGrid.data(catGrid.index(2, 0)).toInt(), 3);
    QCOMPARE(catGrid.data(catGrid.index(2, 1)).toString(), QStringLiteral("Category 2"));
    QVERIFY(!(catGrid.flags(catGrid.index(2, 1)) & Qt::ItemIsEditable));
    QVERIFY(!catGrid.setData(catGrid.index(2, 1), QStringLiteral("changed")));
    QCOMPARE(catGrid.data(catGrid.index(2, 1)).toString(), QStringLiteral("Category 2"));
    QCOMPARE(bank.joined(QStringLiteral("SELECT cat_desc FROM cat WHERE sl_no = 3")),
             QStringLiteral("Category 2"));

    // The score sheet empties cat_scores, then appends a row per category while shown.
    bank.exec(QStringLiteral("INSERT INTO cat_scores (cat_total) VALUES ('old')"));
    RecordView scores(bank.fileName(), RecordView::Kind::Updatable);
    scores.setRecordSource(QStringLiteral("cat_scores"));
    scores.refresh();
    RecordTableModel scoreGrid(&scores,
                               {QStringLiteral("Cat_correct"), QStringLiteral("cat_scores")});
    QSignalSpy reset(&scoreGrid, &QAbstractItemModel::modelReset);
    QCOMPARE(scoreGrid.rowCount(), 1);
    bank.exec(QStringLiteral("DELETE FROM cat_scores"));
    scores.refresh();
    QCOMPARE(scoreGrid.rowCount(), 0);
    scores.addNew();
    scores.setValue(3, 2);
    scores.setValue(4, 67);
    scores.update();
    QCOMPARE(scoreGrid.rowCount(), 1);
    QCOMPARE(scoreGrid.data(scoreGrid.index(0, 1)).toString(), QStringLiteral("67"));
    QCOMPARE(reset.size(), 2);

    try {
        RecordTableModel wrong(&scores, {QStringLiteral("cat_score")});
        QFAIL("a missing grid column must fail");
    } catch (const AppError &e) {
        QCOMPARE(e.code(), ErrorCode::ColumnNotFound);
        QVERIFY(e.description().contains(QStringLiteral("cat_score")));
    }
    scores.close();
    QCOMPARE(scoreGrid.rowCount(), 0);
}

QTEST_MAIN(RecordViewTest)
#include "RecordViewTest.moc"
