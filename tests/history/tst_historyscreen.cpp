/*
 * Opens the History screen from the main window's menu over a history seeded with
 * HistorySamples::five(). It checks the table, the exam and name filters, numeric sorting, the
 * score and section charts, CSV export and clearing. init builds a fresh AppContext on
 * ScriptedMessageBoxes with a temporary XDG_DATA_HOME, and registers the shell and history
 * screens. Answers are queued on m_boxes before the action that asks, and every dialog shown is
 * kept in m_boxes->shown.
 */
#include "HistorySamples.h"
#include "ScriptedMessageBoxes.h"
#include "history/AttemptCsv.h"
#include "history/HistoryScreen.h"
#include "history/HistoryScreens.h"
#include "history/HistoryStore.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"
#include "shell/ShellScreens.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The History screen over a small history: the table, its filters and sorting, the
// charts, CSV export and clearing.
class TestHistoryScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    // Declared after m_boxes, which it holds a reference to, so it is destroyed first.
    std::unique_ptr<AppContext> m_context;

    QString historyPath() const
    {
        return m_data->filePath(QStringLiteral("tarnwick/history.sqlite"));
    }

    // Opens the screen as a user would, through the menu entry; null when the entry is missing.
    HistoryScreen *openFromMenu()
    {
        ScreenManager &screens = m_context->screens();
        screens.show(MainWindow::screenName);
        auto *main =
            qobject_cast<QMainWindow *>(screens.instance(MainWindow::screenName)->window());
        auto *entry = main->findChild<QAction *>(QStringLiteral("mnuReviewHistory"));
        if (!entry)
            return nullptr;
        entry->trigger();
        return screens.instanceAs<HistoryScreen>(HistoryScreen::screenName);
    }

    template <class T> T *control(const QString &name)
    {
        Screen *screen = m_context->screens().instance(HistoryScreen::screenName);
        // Null when the screen is not loaded or has no window, as after Close unloads it.
        return screen && screen->window() ? screen->window()->findChild<T *>(name) : nullptr;
    }

    // Column `column` of every row as the table shows it.
    QStringList column(int column)
    {
        QStringList out;
        // Reads through the view's model, so rows come in the order shown, after sorting and
        // filtering.
        QAbstractItemModel *model = control<QTableView>(QStringLiteral("attemptTable"))->model();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, column).data().toString();
        return out;
    }

    void chooseExam(const QString &label)
    {
        auto *exams = control<QComboBox>(QStringLiteral("examFilter"));
        const int index = exams->findText(label);
        // A failure here returns from this helper only; QTest still marks the test failed.
        QVERIFY2(index >= 0, qPrintable(label));
        exams->setCurrentIndex(index);
    }

    QChart *chart(const QString &name) { return control<QChartView>(name)->chart(); }

private Q_SLOTS:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_data->path().toUtf8());
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_context = std::make_unique<AppContext>(EditionSettings::full(), *m_boxes);
        registerShellScreens(m_context->screens());
        registerHistoryScreens(m_context->screens());
    }

    void cleanup()
    {
        // The context goes before the message boxes it refers to, and the environment is reset
        // before the folder is removed.
        m_context.reset();
        m_boxes.reset();
        qunsetenv("XDG_DATA_HOME");
        m_data.reset();
    }

    void theReviewMenuOpensItOverTheMainWindow()
    {
        HistoryStore(historyPath()).addAll(HistorySamples::five());
        HistoryScreen *screen = openFromMenu();
        QVERIFY(screen && screen->window()->isVisible());
        QVERIFY(m_context->screens().isVisible(MainWindow::screenName));
        // Newest first: the demo attempt from the last day leads, and Alice's first full attempt
        // comes last.
        QCOMPARE(column(2), QStringList({"Alice Moreau", "O'Hara, Jo", "Bob Stone", "Alice Moreau",
                                         "Alice Moreau"}));
        // The demo edition is labelled "Demo exam #1", the full edition "Exam #n".
        QCOMPARE(column(1),
                 QStringList({"Demo exam #1", "Exam #1", "Exam #2", "Exam #1", "Exam #1"}));
        QCOMPARE(column(3),
                 QStringList({"550/1000", "700/1000", "905/1000", "768/1000", "642/1000"}));
        QCOMPARE(column(4), QStringList({"Failed", "Passed", "Passed", "Passed", "Failed"}));
        // The 3725 seconds as hours, minutes and seconds.
        QCOMPARE(column(5).front(), QStringLiteral("1:02:05"));
        QCOMPARE(control<QLabel>(QStringLiteral("statusText"))->text(),
                 QStringLiteral("5 attempt(s)"));

        QTest::mouseClick(control<QPushButton>(QStringLiteral("closeButton")), Qt::LeftButton);
        // Close unloads the screen and leaves the main window up.
        QVERIFY(!m_context->screens().isLoaded(HistoryScreen::screenName));
        QVERIFY(m_context->screens().isVisible(MainWindow::screenName));
    }

    void filtersByExamAndName()
    {
        HistoryStore(historyPath()).addAll(HistorySamples::five());
        QVERIFY(openFromMenu());
        auto *exams = control<QComboBox>(QStringLiteral("examFilter"));
        QStringList labels;
        for (int i = 0; i < exams->count(); ++i)
            labels << exams->itemText(i);
        // "All exams" first, then one entry per edition and exam found in the history.
        QCOMPARE(labels, QStringList({"All exams", "Demo exam #1", "Exam #1", "Exam #2"}));

        chooseExam(QStringLiteral("Exam #1"));
        // Only full-edition exam 1; the demo attempt with the same number stays out.
        QCOMPARE(column(2), QStringList({"O'Hara, Jo", "Alice Moreau", "Alice Moreau"}));
        QCOMPARE(control<QLabel>(QStringLiteral("statusText"))->text(),
                 QStringLiteral("3 of 5 attempt(s)"));

        auto *name = control<QLineEdit>(QStringLiteral("nameFilter"));
        // Mixed case on purpose, because the name filter ignores case.
        QTest::keyClicks(name, QStringLiteral("aLiCe"));
        QCOMPARE(column(3), QStringList({"768/1000", "642/1000"}));

        chooseExam(QStringLiteral("All exams"));
        // The name filter stays when the exam filter is reset, so all three of Alice's attempts
        // show.
        QCOMPARE(column(1), QStringList({"Demo exam #1", "Exam #1", "Exam #1"}));
        name->clear();
        QTest::keyClicks(name, QStringLiteral("nobody"));
        QCOMPARE(column(2), QStringList());
        // With no rows shown there is nothing to export, so the button is off.
        QVERIFY(!control<QPushButton>(QStringLiteral("exportCsvButton"))->isEnabled());
    }

    void sortsByNumbersNotTexts()
    {
        HistoryStore store(historyPath());
        store.addAll(HistorySamples::five());
        ExamAttempt low = HistorySamples::five().front();
        low.score = 95; // "95/1000" sorts after "905/1000" as text
        // Ten days later makes it the newest attempt.
        low.takenAt = low.takenAt.addDays(10);
        store.add(low);
        QVERIFY(openFromMenu());
        auto *table = control<QTableView>(QStringLiteral("attemptTable"));
        // Sorting the score column goes by the number, so 95 comes first.
        table->sortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(column(3), QStringList({"95/1000", "550/1000", "642/1000", "700/1000", "768/1000",
                                         "905/1000"}));
        // Date ascending: 642 from the first day leads, and the low attempt from ten days after it
        // comes last.
        table->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(column(3).front(), QStringLiteral("642/1000"));
        QCOMPARE(column(3).back(), QStringLiteral("95/1000"));
    }

    void chartsFollowTheFilters()
    {
        HistoryStore(historyPath()).addAll(HistorySamples::five());
        QVERIFY(openFromMenu());
        // One line per exam, and the pass mark.
        QStringList names;
        const QList<QAbstractSeries *> all = chart(QStringLiteral("scoreChart"))->series();
        for (QAbstractSeries *s : all)
            names << s->name();
        // One line per exam in the filter's label order, then the pass mark.
        QCOMPARE(names, QStringList({"Demo exam #1", "Exam #1", "Exam #2", "Pass mark 700"}));
        auto *exam1 = qobject_cast<QLineSeries *>(all[1]);
        // Exam 1's attempts in time order at x = 1, 2, 3: 642, 768, 700.
        QCOMPARE(exam1->points(), (QList<QPointF>{{1, 642}, {2, 768}, {3, 700}}));
        auto *pass = qobject_cast<QLineSeries *>(all[3]);
        // The pass mark runs from half a step before the first point to half a step after the
        // third.
        QCOMPARE(pass->points(), (QList<QPointF>{{0.5, 700}, {3.5, 700}}));

        chooseExam(QStringLiteral("Exam #2"));
        // Only exam 2's line and the pass mark remain.
        QCOMPARE(chart(QStringLiteral("scoreChart"))->series().size(), 2);

        // Sections of Alice's full-edition attempts: Switching 16/20, Routing 8/20.
        chooseExam(QStringLiteral("Exam #1"));
        QTest::keyClicks(control<QLineEdit>(QStringLiteral("nameFilter")), QStringLiteral("Alice"));
        const QList<QAbstractSeries *> bars = chart(QStringLiteral("sectionChart"))->series();
        QCOMPARE(bars.size(), 1);
        QBarSet *set = qobject_cast<QAbstractBarSeries *>(bars.front())->barSets().front();
        // Drawn bottom up, so the weakest section comes last, and only it is marked.
        QCOMPARE(set->count(), 2);
        // Values are percentages: 16 of 20 is 80, and 8 of 20 is 40.
        QCOMPARE(set->at(0), 80.0);
        QCOMPARE(set->at(1), 40.0);
        QCOMPARE(set->selectedBars(), QList<int>({1}));
        auto *axis = qobject_cast<QBarCategoryAxis *>(
            chart(QStringLiteral("sectionChart"))->axes(Qt::Vertical).front());
        QCOMPARE(axis->categories(), QStringList({"Switching", "Routing"}));
    }

    void exportWritesTheShownAttemptsAsCsv()
    {
        HistoryStore store(historyPath());
        store.addAll(HistorySamples::five());
        // The newest attempt, for exam 1, with a name that starts with "=" and holds a comma,
        // quotes and a newline.
        store.add(HistorySamples::attempt(QStringLiteral("=cmd|' /C calc'!A0, \"Jo\"\nline"),
                                          QStringLiteral("full"), 1, 812,
                                          QDateTime(QDate(2026, 4, 1), QTime(10, 11, 12))));
        QVERIFY(openFromMenu());
        // Four attempts remain: the new one and the three full-edition exam-1 samples.
        chooseExam(QStringLiteral("Exam #1"));
        const QString target = m_data->filePath(QStringLiteral("out.csv"));
        // The scripted save dialog answers with this path.
        m_boxes->saveAnswers.enqueue(target);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("exportCsvButton")), Qt::LeftButton);

        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        HistoryScreen *screen =
            m_context->screens().instanceAs<HistoryScreen>(HistoryScreen::screenName);
        // The file holds exactly what AttemptCsv::write makes of the shown attempts, so the export
        // follows the filter.
        QCOMPARE(csv, AttemptCsv::write(screen->shownAttempts()));
        // mid(3) skips the three-byte UTF-8 byte order mark; splitting on CRLF keeps the name's
        // bare newline inside its line.
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 6); // header, four attempts of exam #1, and the end
        // The name gets a leading apostrophe, its quotes doubled and the whole field quoted.
        QCOMPARE(lines[1], QStringLiteral("2026-04-01 10:11:12,full,1,\"'=cmd|' /C calc'!A0, "
                                          "\"\"Jo\"\"\nline\",812,700,Yes,1:02:05,Practice Bank,"
                                          "Switching 8/10; Routing 4/10"));
        QVERIFY(lines[2].contains(QStringLiteral("\"O'Hara, Jo\"")));
        QCOMPARE(m_boxes->shown.size(), 1);
        // The only dialog was the save dialog, so success shows no message.
        QCOMPARE(m_boxes->shown[0].kind, QStringLiteral("save"));

        // Cancelled: nothing written; an unwritable place: a message naming it.
        QVERIFY(file.remove());
        // An empty answer stands for a cancelled dialog.
        m_boxes->saveAnswers.enqueue(QString());
        screen->exportCsv();
        QVERIFY(!QFile::exists(target));
        const QString nowhere = m_data->filePath(QStringLiteral("missing/folder/out.csv"));
        // Folders that do not exist make the path unwritable.
        m_boxes->saveAnswers.enqueue(nowhere);
        screen->exportCsv();
        QCOMPARE(m_boxes->shown.size(), 4); // three save dialogs, one message
        QCOMPARE(m_boxes->shown[3].kind, QStringLiteral("message"));
        // The message names the path that failed.
        QVERIFY2(m_boxes->shown[3].text.contains(QStringLiteral("missing")),
                 qPrintable(m_boxes->shown[3].text));
    }

    void clearingAsksFirst()
    {
        HistoryStore store(historyPath());
        store.addAll(HistorySamples::five());
        HistoryScreen *screen = openFromMenu();
        QVERIFY(screen);
        // Answering No leaves everything in place.
        m_boxes->messageAnswers.enqueue(QMessageBox::No);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("clearHistoryButton")),
                          Qt::LeftButton);
        QCOMPARE(m_boxes->shown.size(), 1);
        // The question states how many attempts would go.
        QVERIFY(m_boxes->shown[0].text.contains(QStringLiteral("Delete all 5 attempt(s)")));
        // A separate store on the same file, so this shows nothing was deleted.
        QCOMPARE(store.count(), 5);
        QCOMPARE(column(0).size(), 5);

        m_boxes->messageAnswers.enqueue(QMessageBox::Yes);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("clearHistoryButton")),
                          Qt::LeftButton);
        QCOMPARE(store.count(), 0);
        QCOMPARE(column(0).size(), 0);
        // With nothing left, clearing is disabled.
        QVERIFY(!control<QPushButton>(QStringLiteral("clearHistoryButton"))->isEnabled());
        QCOMPARE(chart(QStringLiteral("scoreChart"))->series().size(), 1); // the pass mark
    }

    void anUnreadableHistoryIsReportedAndShownEmpty()
    {
        QVERIFY(QDir().mkpath(m_data->filePath(QStringLiteral("tarnwick"))));
        QFile junk(historyPath());
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // 2048 bytes of '#' are no database.
        junk.write(QByteArray(2048, '#'));
        junk.close();
        HistoryScreen *screen = openFromMenu();
        QVERIFY(screen && screen->window()->isVisible());
        QCOMPARE(m_boxes->shown.size(), 1);
        QVERIFY(m_boxes->shown[0].text.startsWith(
            QStringLiteral("The exam history could not be read.")));
        // The screen still opens, with an empty table.
        QCOMPARE(column(0).size(), 0);
    }
};

QTEST_MAIN(TestHistoryScreen)
#include "tst_historyscreen.moc"
