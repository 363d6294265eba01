#include "bank/BankFile.h"

#include "bank/BankSchema.h"
#include "bank/JetSql.h"

BankFile::BankFile(const QString &fileName, SqliteDatabase::Mode mode) : m_db(fileName, mode) {}

int BankFile::yesValue()
{
    if (m_yesValue)
        return *m_yesValue;
    int yes = 1;
    for (int exam = 1; exam <= BankSchema::examCount && yes > 0; ++exam) {
        QStringList negative;
        for (int answer = 1; answer <= BankSchema::answerCount; ++answer)
            negative << BankSchema::markColumn(answer) + QStringLiteral(" < 0");
        const QByteArray sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)")
                                   .arg(JetSql::quoteName(BankSchema::keyTable(exam)),
                                        negative.join(QStringLiteral(" OR ")))
                                   .toUtf8();
        // A bank without this key table (the demo has one exam) tells nothing about Yes.
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db.handle(), sql.constData(), int(sql.size()), &stmt, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(stmt);
            continue;
        }
        SqliteStatement statement(m_db, stmt, QString::fromUtf8(sql));
        if (statement.step() && statement.value(0).toInt() != 0)
            yes = -1;
    }
    m_yesValue = yes;
    return yes;
}

QVariant BankFile::storedValue(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? yesValue() : 0;
    return v;
}
