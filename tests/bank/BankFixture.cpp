#include "BankFixture.h"

#include "bank/BankSchema.h"

#include <QStringList>

BankFixture::BankFixture(int count, int yesValue)
    : m_fileName(m_dir.filePath(QStringLiteral("drova09.mdb")))
{
    m_db = std::make_unique<SqliteDatabase>(m_fileName, SqliteDatabase::Mode::Create);
    exec(QStringLiteral("BEGIN"));
    for (const QString &ddl : BankSchema::createStatements())
        exec(ddl);
    for (int exam = 1; exam <= BankSchema::examCount; ++exam) {
        for (int k = 1; k <= count; ++k) {
            const int id = exam * 1000 + k;
            const bool multiple = secondKeyAnswer(k) != 0;
            QStringList keyMarks;
            for (int a = 1; a <= 4; ++a)
                keyMarks << QString::number(a == keyAnswer(k) || a == secondKeyAnswer(k) ? yesValue
                                                                                         : 0);
            const QString common =
                QStringLiteral("%1, 'Question %1', 'Answer %1.1', 'Answer %1.2', 'Answer %1.3', "
                               "'Answer %1.4', 'Explanation %1', %2, '%3'")
                    .arg(id)
                    .arg(k == 2 ? QStringLiteral("'c1_e%1.svg'").arg(exam) : QStringLiteral("NULL"),
                         multiple ? QStringLiteral("multiple_answer")
                                  : QStringLiteral("single_answer"));
            const QString columns = QStringLiteral(
                "ID, question, answer1, answer2, answer3, answer4, explanation, diagram1, "
                "question_type, correctanswer1, correctanswer2, correctanswer3, correctanswer4");
            exec(QStringLiteral("INSERT INTO %1 (%2, catid, cat_desc) VALUES (%3, 0, 0, 0, 0, %4, "
                                "'Category %4')")
                     .arg(BankSchema::examTable(exam), columns, common)
                     .arg((k - 1) % 4));
            exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3, %4)")
                     .arg(BankSchema::keyTable(exam), columns, common, keyMarks.join(u',')));
        }
    }
    for (int c = 0; c < 4; ++c)
        exec(QStringLiteral("INSERT INTO cat (sl_no, cat_desc) VALUES (%1, 'Category %2')")
                 .arg(c + 1)
                 .arg(c));
    exec(QStringLiteral("INSERT INTO [Test Information] VALUES ('Switching practice', 'Tarnwick', "
                        "'2026', 'Three practice exams.', 'For practice only.', '95')"));
    exec(QStringLiteral("COMMIT"));
}

void BankFixture::exec(const QString &sql)
{
    m_db->exec(sql);
}

QVariant BankFixture::scalar(const QString &sql)
{
    SqliteStatement st = m_db->prepare(sql);
    return st.step() ? st.value(0) : QVariant();
}

QString BankFixture::joined(const QString &sql)
{
    SqliteStatement st = m_db->prepare(sql);
    QStringList values;
    while (st.step())
        values << st.value(0).toString();
    return values.join(u',');
}
