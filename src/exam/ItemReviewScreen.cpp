#include "exam/ItemReviewScreen.h"

#include "exam/ClockWarningStyle.h"
#include "exam/ExamScreen.h"
#include "exam/FocusMark.h"
#include "shell/AppContext.h"
#include "shell/Controls.h"
#include "shell/LabelFit.h"
#include "shell/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>

namespace {

using Controls::addButton;
using Controls::addLabel;
using Filter = ItemReviewList::Filter;

const QColor background(224, 224, 224);
const QColor unansweredRed(192, 0, 0);
const QColor markedAmber(255, 224, 128);

QTableWidgetItem *cell(const QString &text, int number)
{
    auto *item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, number);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

ItemReviewScreen::ItemReviewScreen(AppContext &context)
    : Screen(context, screenName, Kind::FullScreen)
{
}

ExamScreen *ItemReviewScreen::exam() const
{
    return context().screens().instanceAs<ExamScreen>(ExamScreen::screenName);
}

QRadioButton *ItemReviewScreen::addFilter(QWidget *window, const QString &name,
                                          const QString &caption, int left, Filter filter)
{
    auto *button = new QRadioButton(caption, window);
    button->setObjectName(name);
    Twips::place(button, left, 1140, 2400, 375);
    button->setChecked(filter == m_filter);
    button->setProperty("filter", int(filter));
    connect(button, &QRadioButton::clicked, this, [this, filter] { setFilter(filter); });
    m_filters << button;
    return button;
}

QWidget *ItemReviewScreen::createWindow()
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Item Review"));
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));
    Controls::setBackground(window, background);
    const QFont bold = Twips::font(QStringLiteral("MS Sans Serif"), 9.75, true);

    QLabel *title = addLabel(window, QStringLiteral("lblItemReviewTitle"),
                             QStringLiteral("Item Review"), 120, 120, 3600, 375);
    title->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));

    m_paused = addLabel(window, QStringLiteral("lblTimerPaused"), QStringLiteral("Timer paused"),
                        5640, 240, 1800, 255);
    m_paused->setFont(bold);
    m_paused->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QLabel *timeLeft = addLabel(window, QStringLiteral("lblTimeLeft"), QStringLiteral("Time Left:"),
                                7560, 240, 1215, 255);
    timeLeft->setAlignment(Qt::AlignRight | Qt::AlignTop);
    timeLeft->setFont(bold);
    m_clock = Controls::addClock(window, 8880, 120, 1455, 465);
    fitLabelFont(m_clock, {QStringLiteral("00:00:00")});
    m_clock->setAccessibleName(QStringLiteral("Time left"));
    m_notice = addLabel(window, QStringLiteral("lblTimeNotice"), QString(), 10440, 120, 2400, 465);
    m_notice->setVisible(false);

    m_counts = addLabel(window, QStringLiteral("lblItemCounts"), QString(), 120, 720, 10215, 300);
    m_counts->setFont(bold);

    addFilter(window, QStringLiteral("optShowAll"), QStringLiteral("&All questions"), 120,
              Filter::All);
    addFilter(window, QStringLiteral("optShowUnanswered"), QStringLiteral("&Unanswered"), 2640,
              Filter::Unanswered);
    addFilter(window, QStringLiteral("optShowMarked"), QStringLiteral("&Marked for review"), 5160,
              Filter::Marked);

    m_table = new QTableWidget(0, 3, window);
    m_table->setObjectName(QStringLiteral("tblItems"));
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Question"), QStringLiteral("Status"), QStringLiteral("Review")});
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setAccessibleName(QStringLiteral("Questions of this exam"));
    m_table->setAccessibleDescription(
        QStringLiteral("Each question as answered or unanswered, and whether it is marked for "
                       "review. Press Enter to go to the selected question."));
    Twips::place(m_table, 120, 1620, 10215, 4800);
    m_table->setColumnWidth(0, Twips::toPixels(2400));
    m_table->setColumnWidth(1, Twips::toPixels(3000));
    connect(m_table.data(), &QTableWidget::activated, this,
            [this](const QModelIndex &index) { goToQuestion(index.data(Qt::UserRole).toInt()); });

    m_go = addButton(window, QStringLiteral("cmdGoToQuestion"), QStringLiteral("&Go to Question"),
                     2400, 6600, 2535, 495);
    connect(m_go.data(), &QPushButton::clicked, this, &ItemReviewScreen::goToSelected);
    auto *back = addButton(window, QStringLiteral("cmdReturnToExam"),
                           QStringLiteral("&Return to Exam"), 5040, 6600, 2535, 495);
    connect(back, &QPushButton::clicked, this, &ItemReviewScreen::returnToExam);
    auto *end = addButton(window, QStringLiteral("cmdReviewEndExam"), QStringLiteral("&End Exam"),
                          7920, 6600, 2535, 495);
    connect(end, &QPushButton::clicked, this, &ItemReviewScreen::endExam);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(escape, &QShortcut::activated, this, &ItemReviewScreen::returnToExam);
    new FocusMark(window);
    return window;
}

void ItemReviewScreen::load()
{
    // The exam's clock ticks on behind this screen and shows here.
    if (ExamScreen *running = exam())
        connect(running, &ExamScreen::clockChanged, m_clock.data(), [this] { showClock(); });
    refresh();
}

void ItemReviewScreen::unloaded()
{
    m_clock = m_notice = m_paused = m_counts = nullptr;
    m_table = nullptr;
    m_go = nullptr;
    m_filters.clear();
}

void ItemReviewScreen::showClock()
{
    ExamScreen *running = exam();
    if (!m_clock || !running)
        return;
    m_clock->setText(running->timeLeftText());
    m_clock->setAccessibleName(QStringLiteral("Time left: %1").arg(m_clock->text()));
    ClockWarningStyle::apply(m_clock, running->timeWarning());
    // Only a change of level speaks again; every tick would be noise.
    if (m_notice->text() != TimeWarnings::notice(running->timeWarning()))
        ClockWarningStyle::showNotice(m_notice, running->timeWarning());
    m_paused->setVisible(running->isPaused());
}

void ItemReviewScreen::refresh()
{
    if (!isLoaded())
        return;
    ExamScreen *running = exam();
    m_items = running ? running->items() : ExamItems{};
    m_counts->setText(ItemReviewList::summary(ItemReviewList::count(m_items)));
    showClock();

    const ExamItems shown = ItemReviewList::filtered(m_items, m_filter);
    const int current = running ? running->context().state().questionNumber : 0;
    m_table->clearContents();
    m_table->setRowCount(int(shown.size()));
    int currentRow = 0;
    for (int row = 0; row < shown.size(); ++row) {
        const ExamItem &item = shown[row];
        auto *number = cell(QStringLiteral("Question %1").arg(item.number), item.number);
        auto *status = cell(ItemReviewList::status(item), item.number);
        if (!item.answered)
            status->setForeground(unansweredRed);
        auto *marked = cell(item.marked ? QStringLiteral("Marked") : QString(), item.number);
        if (item.marked)
            marked->setBackground(markedAmber);
        m_table->setItem(row, 0, number);
        m_table->setItem(row, 1, status);
        m_table->setItem(row, 2, marked);
        if (item.number == current)
            currentRow = row;
    }
    m_go->setEnabled(!shown.isEmpty());
    if (!shown.isEmpty()) {
        m_table->setCurrentCell(currentRow, 0);
        m_table->scrollToItem(m_table->item(currentRow, 0));
    }
    // Arrows and Enter work on the list at once.
    m_table->setFocus();
}

void ItemReviewScreen::setFilter(Filter filter)
{
    m_filter = filter;
    for (QRadioButton *button : std::as_const(m_filters)) {
        if (button)
            button->setChecked(button->property("filter").toInt() == int(filter));
    }
    refresh();
}

QList<int> ItemReviewScreen::listedNumbers() const
{
    QList<int> numbers;
    if (!m_table)
        return numbers;
    for (int row = 0; row < m_table->rowCount(); ++row)
        numbers << m_table->item(row, 0)->data(Qt::UserRole).toInt();
    return numbers;
}

void ItemReviewScreen::goToSelected()
{
    if (!m_table || m_table->currentRow() < 0)
        return;
    goToQuestion(m_table->item(m_table->currentRow(), 0)->data(Qt::UserRole).toInt());
}

void ItemReviewScreen::goToQuestion(int number)
{
    if (ExamScreen *running = exam())
        running->goToQuestion(number);
    returnToExam();
}

void ItemReviewScreen::returnToExam()
{
    ScreenManager &screens = context().screens();
    // Only a running exam is gone back to; showing Form211 afresh would start a new one.
    if (!screens.isLoaded(ExamScreen::screenName)) {
        screens.show(QStringLiteral("Form1"));
        screens.discard(screenName);
        return;
    }
    screens.show(ExamScreen::screenName);
    screens.hide(screenName);
}

void ItemReviewScreen::endExam()
{
    if (ExamScreen *running = exam())
        running->requestEndExam(window());
}

void ItemReviewScreen::closedByFrame()
{
    returnToExam();
}
