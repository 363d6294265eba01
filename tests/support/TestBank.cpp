#include "TestBank.h"

#include "bank/BankSchema.h"
#include "bank/SqliteDatabase.h"

#include <QFile>

void TestBank::create(const QString &path, int categories)
{
    SqliteDatabase db(path, SqliteDatabase::Mode::Create);
    db.exec(QStringLiteral("BEGIN"));
    for (const QString &ddl : BankSchema::createStatements())
        db.exec(ddl);
    for (int c = 0; c < categories; ++c) {
        SqliteStatement insert = db.prepare(QStringLiteral("INSERT INTO cat VALUES (?, ?)"));
        insert.bind(1, c + 1);
        insert.bind(2, QStringLiteral("Category %1").arg(c));
        insert.step();
    }
    db.exec(QStringLiteral(
        "INSERT INTO [Test Information] VALUES ('Test Bank Exam', 'Tarnwick', '2026',"
        " 'A small bank for tests.', 'For tests only.', '95')"));
    db.exec(QStringLiteral("COMMIT"));
}

void TestBank::createWithExams(const QString &path, int questions)
{
    QFile::remove(path);
    create(path);
    for (int exam = 1; exam <= 3; ++exam)
        addQuestions(path, exam, standardQuestions(questions, 3, 1 + (exam - 1) * 1000));
}

void TestBank::addQuestions(const QString &path, int exam, const QList<Question> &questions)
{
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadWrite);
    db.exec(QStringLiteral("BEGIN"));
    SqliteStatement toExam = db.prepare(
        QStringLiteral("INSERT INTO [%1] (ID, question, answer1, answer2, answer3, answer4,"
                       " explanation, diagram1, question_type, catid, cat_desc)"
                       " VALUES (?, ?, 'A', 'B', 'C', 'D', ?, ?, ?, ?, ?)")
            .arg(BankSchema::examTable(exam)));
    SqliteStatement toKey = db.prepare(
        QStringLiteral("INSERT INTO [%1] (ID, question, answer1, answer2, answer3, answer4,"
                       " correctanswer1, correctanswer2, correctanswer3, correctanswer4,"
                       " explanation, diagram1, question_type)"
                       " VALUES (?, ?, 'A', 'B', 'C', 'D', ?, ?, ?, ?, ?, ?, ?)")
            .arg(BankSchema::keyTable(exam)));
    for (const Question &q : questions) {
        const QString text = QStringLiteral("Question %1").arg(q.id);
        const QString explanation = QStringLiteral("Explanation %1").arg(q.id);
        const QVariant diagram = q.diagram.isEmpty() ? QVariant() : QVariant(q.diagram);
        toExam.reset();
        toExam.bind(1, q.id);
        toExam.bind(2, text);
        toExam.bind(3, explanation);
        toExam.bind(4, diagram);
        toExam.bind(5, q.type);
        toExam.bind(6, q.category);
        toExam.bind(7, QStringLiteral("Category %1").arg(q.category));
        toExam.step();
        toKey.reset();
        toKey.bind(1, q.id);
        toKey.bind(2, text);
        for (int i = 0; i < 4; ++i)
            toKey.bind(3 + i, q.key[i] ? 1 : 0);
        toKey.bind(7, explanation);
        toKey.bind(8, diagram);
        toKey.bind(9, q.type);
        toKey.step();
    }
    db.exec(QStringLiteral("COMMIT"));
}

QList<TestBank::Question> TestBank::standardQuestions(int count, int categories, qint64 first)
{
    QList<Question> out;
    for (int i = 0; i < count; ++i) {
        Question q;
        q.id = first + i;
        q.category = i % categories;
        q.key = {false, false, false, false};
        q.key[i % 4] = true;
        out << q;
    }
    return out;
}

void TestBank::setMarks(const QString &path, int exam, qint64 id, const Marks &marks)
{
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadWrite);
    SqliteStatement update = db.prepare(
        QStringLiteral("UPDATE [%1] SET correctanswer1 = ?, correctanswer2 = ?, correctanswer3 = ?,"
                       " correctanswer4 = ? WHERE ID = ?")
            .arg(BankSchema::examTable(exam)));
    for (int i = 0; i < 4; ++i)
        update.bind(1 + i, marks[i] ? 1 : 0);
    update.bind(5, id);
    update.step();
}

TestBank::Marks TestBank::marks(const QString &path, const QString &table, qint64 id)
{
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement select = db.prepare(
        QStringLiteral("SELECT correctanswer1, correctanswer2, correctanswer3, correctanswer4"
                       " FROM [%1] WHERE ID = ?")
            .arg(table));
    select.bind(1, id);
    Marks out{false, false, false, false};
    if (select.step()) {
        for (int i = 0; i < 4; ++i)
            out[i] = select.value(i).toLongLong() != 0;
    }
    return out;
}

void TestBank::exec(const QString &path, const QString &sql)
{
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadWrite);
    db.exec(sql);
}

int TestBank::rowCount(const QString &path, const QString &table)
{
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement count = db.prepare(QStringLiteral("SELECT count(*) FROM [%1]").arg(table));
    count.step();
    return count.value(0).toInt();
}
