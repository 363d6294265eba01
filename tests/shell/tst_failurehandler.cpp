#include "ScriptedMessageBoxes.h"
#include "bank/AppError.h"
#include "shell/FailureHandler.h"
#include "shell/TarnwickApplication.h"

#include <QPushButton>
#include <QtTest>

class TestFailureHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsNumberAndDescriptionThenEnds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("bank error") << 0 << 3024 << "Could not find file 'drova09.mdb'.";
        QTest::newRow("std exception") << 1 << 1 << "bad thing";
        QTest::newRow("anything else") << 2 << 1 << "An unknown error occurred.";
    }

    void reportsNumberAndDescriptionThenEnds()
    {
        QFETCH(int, kind);
        QFETCH(int, number);
        QFETCH(QString, description);
        ScriptedMessageBoxes boxes;
        QList<int> exitCodes;
        FailureHandler handler(boxes, [&](int code) { exitCodes << code; });
        const bool finished = handler.guard([&] {
            if (kind == 0)
                throw AppError(ErrorCode::BankFileNotFound, description);
            if (kind == 1)
                throw std::runtime_error("bad thing");
            throw 42;
        });
        QVERIFY(!finished);
        QCOMPARE(exitCodes, QList<int>{1});
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().title, QStringLiteral("Tarnwick"));
        QCOMPARE(boxes.shown.first().text, FailureHandler::messageText(number, description));
        QVERIFY(boxes.shown.first().text.contains(QString::number(number)));
        QVERIFY(boxes.shown.first().text.contains(description));
    }

    // The start knows where it looked for the bank; the open that fails does not.
    void anExplanationReplacesTheDescriptionOfItsErrorOnly()
    {
        ScriptedMessageBoxes boxes;
        FailureHandler handler(boxes, [](int) {});
        const QString searched = QStringLiteral("Could not find file 'drova09.mdb' (looked in /a, "
                                                "/b and /c).");
        handler.explain(int(ErrorCode::BankFileNotFound), searched);
        handler.guard([] {
            throw AppError(ErrorCode::BankFileNotFound, QStringLiteral("Could not find file"));
        });
        handler.guard([] { throw AppError(ErrorCode::TableNotFound, QStringLiteral("no exam1")); });
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(0).text, FailureHandler::messageText(3024, searched));
        QCOMPARE(boxes.shown.at(1).text,
                 FailureHandler::messageText(3078, QStringLiteral("no exam1")));
    }

    void normalWorkReportsNothing()
    {
        ScriptedMessageBoxes boxes;
        int ends = 0;
        FailureHandler handler(boxes, [&](int) { ++ends; });
        int ran = 0;
        QVERIFY(handler.guard([&] { ++ran; }));
        QCOMPARE(ran, 1);
        QCOMPARE(ends, 0);
        QVERIFY(boxes.shown.isEmpty());
    }

    void anExceptionInAnEventHandlerDoesNotEscapeTheEventLoop()
    {
        ScriptedMessageBoxes boxes;
        QList<int> exitCodes;
        FailureHandler handler(boxes, [&](int code) { exitCodes << code; });
        auto *app = static_cast<TarnwickApplication *>(QCoreApplication::instance());
        app->setFailureHandler(&handler);
        QPushButton button;
        QObject::connect(&button, &QPushButton::clicked, [] {
            throw AppError(ErrorCode::TableNotFound,
                           QStringLiteral("Table 'exam1' not found in 'drova09.mdb'."));
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        app->setFailureHandler(nullptr);
        QCOMPARE(exitCodes, QList<int>{1});
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().text.contains(QStringLiteral("3078")));
        QVERIFY(boxes.shown.first().text.contains(QStringLiteral("exam1")));
    }
};

int main(int argc, char **argv)
{
    TarnwickApplication app(argc, argv);
    TestFailureHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failurehandler.moc"
