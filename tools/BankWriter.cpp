#include "tools/BankWriter.h"

#include "bank/AppError.h"
#include "bank/SqliteDatabase.h"
#include "tools/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

QString insertStatement(const QString &table, const QStringList &columns)
{
    QStringList names;
    for (const QString &column : columns)
        names << QLatin1Char('[') + column + QLatin1Char(']');
    return QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
        .arg(table, names.join(QStringLiteral(", ")),
             QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

void insertTestInformation(SqliteDatabase &db, const BankSource::TestInformation &info)
{
    SqliteStatement insert = db.prepare(
        QStringLiteral("INSERT INTO [%1] (test_name, author_name, copyright_date, test_description,"
                       " test_disclaimer, number_of_questions) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(BankSchema::testInformationTable));
    const QStringList values = {info.testName,        info.authorName,     info.copyrightDate,
                                info.testDescription, info.testDisclaimer, info.numberOfQuestions};
    for (int i = 0; i < values.size(); ++i)
        insert.bind(i + 1, values.at(i));
    insert.step();
}

void insertCategories(SqliteDatabase &db, const QStringList &categories)
{
    SqliteStatement insert =
        db.prepare(QStringLiteral("INSERT INTO [%1] (sl_no, cat_desc) VALUES (?, ?)")
                       .arg(BankSchema::categoryTable));
    for (int i = 0; i < categories.size(); ++i) {
        insert.bind(1, i + 1);
        insert.bind(2, categories.at(i));
        insert.step();
        insert.reset();
    }
}

// One question into the exam table (withKey false: marks cleared, category
// columns filled) or the key table (withKey true: the correct marks).
void bindQuestion(SqliteStatement &insert, const BankSource::Question &q, bool withKey,
                  const QStringList &categories)
{
    int column = 0;
    insert.bind(++column, qlonglong(q.id));
    insert.bind(++column, q.question);
    for (const BankSource::Answer &answer : q.answers)
        insert.bind(++column, answer.text.isEmpty() ? QVariant() : QVariant(answer.text));
    for (const BankSource::Answer &answer : q.answers)
        insert.bind(++column, withKey && answer.correct ? 1 : 0);
    insert.bind(++column, q.explanation);
    insert.bind(++column, q.exhibit.isEmpty() ? QVariant() : QVariant(q.exhibit));
    insert.bind(++column, q.type);
    if (!withKey) {
        insert.bind(++column, q.category);
        insert.bind(++column, categories.at(q.category));
    }
}

void insertExam(SqliteDatabase &db, int exam, QList<BankSource::Question> questions,
                const QStringList &categories)
{
    // The program takes the first and last stored rows as the ID range it draws from.
    std::sort(questions.begin(), questions.end(),
              [](const auto &a, const auto &b) { return a.id < b.id; });
    SqliteStatement examInsert =
        db.prepare(insertStatement(BankSchema::examTable(exam), BankSchema::examColumns()));
    SqliteStatement keyInsert =
        db.prepare(insertStatement(BankSchema::keyTable(exam), BankSchema::keyColumns()));
    for (const BankSource::Question &q : questions) {
        bindQuestion(examInsert, q, false, categories);
        examInsert.step();
        examInsert.reset();
        bindQuestion(keyInsert, q, true, categories);
        keyInsert.step();
        keyInsert.reset();
    }
}

void copyExhibit(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (target.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        return;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw AppError(
            ErrorCode::ExhibitUnreadable,
            QStringLiteral("Could not read exhibit '%1': %2").arg(from, in.errorString()));
    StagedFile staged(to);
    QFile out(staged.path());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(in.readAll()) < 0 ||
        !out.flush())
        throw AppError(
            ErrorCode::BankWriteFailed,
            QStringLiteral("Could not write exhibit '%1': %2").arg(to, out.errorString()));
    out.close();
    staged.commit();
}

} // namespace

void BankWriter::write(const BankSource &source, const QString &outFile)
{
    const QFileInfo target(outFile);
    const QString outDir = target.absolutePath();
    if (!QDir().mkpath(outDir))
        throw AppError(ErrorCode::BankWriteFailed,
                       QStringLiteral("Could not create the folder '%1'.").arg(outDir));

    StagedFile bank(target.absoluteFilePath());
    {
        SqliteDatabase db(bank.path(), SqliteDatabase::Mode::Create);
        db.exec(QStringLiteral("BEGIN"));
        for (const QString &statement : BankSchema::createStatements())
            db.exec(statement);
        // The draw reads every ID of an exam table; this covering index spares it reading
        // every question's texts, which counts in a pool of thousands. Its order is the
        // stored order, since ID is the rowid.
        for (int exam = 1; exam <= BankSchema::examCount; ++exam)
            db.exec(QStringLiteral("CREATE INDEX [%1_ids] ON [%1] (ID)").arg(BankSchema::examTable(exam)));
        insertTestInformation(db, source.testInformation);
        insertCategories(db, source.categories);
        for (auto exam = source.exams.cbegin(); exam != source.exams.cend(); ++exam)
            insertExam(db, exam.key(), exam.value(), source.categories);
        db.exec(QStringLiteral("COMMIT"));
    }

    QSet<QString> exhibits;
    for (const QList<BankSource::Question> &questions : source.exams) {
        for (const BankSource::Question &q : questions) {
            if (!q.exhibit.isEmpty())
                exhibits.insert(q.exhibit);
        }
    }
    for (const QString &name : exhibits)
        copyExhibit(QDir(source.exhibitDir).filePath(name), QDir(outDir).filePath(name));

    bank.commit();
}
