#include "exam/ExamScreen.h"

#include "bank/BankConnection.h"
#include "bank/BankSchema.h"
#include "bank/RecordTableModel.h"
#include "bank/RecordView.h"
#include "bank/draw/DrawQuestions.h"
#include "exam/AnswerOption.h"
#include "exam/ClickableLabel.h"
#include "exam/ClockWarningStyle.h"
#include "exam/EndExamGuard.h"
#include "exam/ExamAccessibility.h"
#include "exam/ExamKeys.h"
#include "exam/ExamQueries.h"
#include "exam/FocusMark.h"
#include "exam/ItemReviewScreen.h"
#include "exam/viewers/AnswerPeekScreen.h"
#include "exam/viewers/ExhibitViewerScreen.h"
#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/Controls.h"
#include "shell/LabelFit.h"
#include "shell/MainWindow.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using Controls::addButton;
using Controls::addLabel;
using Controls::setTextColour;

const QColor background(224, 224, 224);
const QString scoreSheet = QStringLiteral("Form3");

const int answerTops[4] = {2640, 3600, 4560, 5520};
const int checkTops[4] = {2520, 3480, 4440, 5400};

// One of the text2 control array: question (index 0) and answers (1, 2, 4, 5).
QPlainTextEdit *addTextBox(QWidget *window, int index, int left, int top, int width, int height)
{
    QPlainTextEdit *box = Controls::addReadingBox(window, QStringLiteral("text2"),
                                                  Twips::font(QStringLiteral("Courier New"), 9.75),
                                                  left, top, width, height);
    box->setProperty("index", index);
    return box;
}

} // namespace

ExamScreen::ExamScreen(AppContext &context) : Screen(context, screenName, Kind::FullScreen) {}

QWidget *ExamScreen::createWindow()
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Exam #1"));
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));
    Controls::setBackground(window, background);
    const QFont bold = Twips::font(QStringLiteral("MS Sans Serif"), 9.75, true);

    addLabel(window, QStringLiteral("lblID"), QStringLiteral("ID"), 0, 0, 1215, 495);
    m_id = new QLineEdit(window);
    m_id->setObjectName(QStringLiteral("Text1"));
    m_id->setEnabled(false);
    Controls::keepReadableWhenDisabled(m_id);
    Twips::place(m_id, 1320, 0, 1215, 495);

    addLabel(window, QStringLiteral("Label2"), QStringLiteral("Question No."), 3240, 0, 1575, 255)
        ->setFont(bold);
    m_number = addLabel(window, QStringLiteral("LblRec_Count"), QString(), 4920, 0, 615, 375);
    m_number->setFont(bold);

    m_pause = new ClickableLabel(QStringLiteral("Pause Timer"), window);
    m_pause->setObjectName(QStringLiteral("LblPause"));
    m_pause->setFrameShape(QFrame::Box);
    m_pause->setAlignment(Qt::AlignCenter);
    m_pause->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12));
    m_pause->setCursor(Qt::PointingHandCursor);
    Twips::place(m_pause, 6000, 120, 1455, 375);
    fitLabelFont(m_pause, {QStringLiteral("Pause Timer"), QStringLiteral("Restart Timer")});
    connect(m_pause, &ClickableLabel::clicked, this, &ExamScreen::togglePause);

    QLabel *timeLeft = addLabel(window, QStringLiteral("Label1"), QStringLiteral("Time Left:"),
                                7560, 240, 1215, 255);
    timeLeft->setAlignment(Qt::AlignRight | Qt::AlignTop);
    timeLeft->setFont(bold);

    m_clock = Controls::addClock(window, 8880, 120, 1455, 465);
    // The time keeps the design size; only the longer caption before the first tick shrinks.
    fitLabelFont(m_clock, {QStringLiteral("00:00:00")});
    m_clockFont = m_clock->font();
    fitLabelFont(m_clock, {m_clock->text()});

    m_exhibit = addButton(window, QStringLiteral("Picture1"), QStringLiteral("E x h i b i t"),
                          10440, 960, 1335, 735);
    // All seven exhibit buttons carry the same 12-point caption.
    m_exhibit->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12));
    connect(m_exhibit, &QPushButton::clicked, this, &ExamScreen::showExhibit);

    QPlainTextEdit *question = addTextBox(window, 0, 120, 600, 10215, 1455);
    const int answerIndexes[4] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i) {
        m_checks[i] = new QCheckBox(window);
        m_checks[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        Twips::place(m_checks[i], 240, checkTops[i], 375, 495);

        m_options[i] = new AnswerOption(window);
        m_options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        Twips::place(m_options[i], 240, answerTops[i], 375, 375);
        connect(m_options[i], &QRadioButton::clicked, this, [this, i] { selectOption(i + 1); });

        m_answers[i] = addTextBox(window, answerIndexes[i], 720, answerTops[i], 9735, 855);
    }

    m_type = new QLineEdit(window);
    m_type->setObjectName(QStringLiteral("Text3"));
    m_type->setVisible(false);

    // The design's box runs under the End Exam button, which would hide the end of the text;
    // the label keeps its left edge and wraps onto two lines in front of the button instead.
    QLabel *bestChoice =
        addLabel(window, QStringLiteral("lblBestChoice"),
                 QStringLiteral("Select the best Choice(s)"), 600, 6600, 1740, 615);
    bestChoice->setWordWrap(true);
    setTextColour(bestChoice, QColor(192, 0, 0));
    fitLabelFont(bestChoice, {bestChoice->text()});

    auto *end = addButton(window, QStringLiteral("cmdEndExam"), QStringLiteral("&End Exam"), 2400,
                          6600, 5175, 495);
    connect(end, &QPushButton::clicked, this, [this] { requestEndExam(); });
    auto *peek = addButton(window, QStringLiteral("Command1"), QStringLiteral("Show Answer Now !"),
                           7920, 6600, 2535, 615);
    connect(peek, &QPushButton::clicked, this, &ExamScreen::showAnswer);
    auto *previous = addButton(window, QStringLiteral("cmdPrevQ"),
                               QStringLiteral("&Previous Question"), 2400, 7080, 2535, 495);
    connect(previous, &QPushButton::clicked, this, &ExamScreen::previousQuestion);
    auto *next = addButton(window, QStringLiteral("CmdNextQ"), QStringLiteral("&Next Question"),
                           4920, 7080, 2655, 495);
    connect(next, &QPushButton::clicked, this, &ExamScreen::nextQuestion);

    m_timer = new QTimer(window);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &ExamScreen::tick);

    const QString bank = context().bankFile();
    m_questions = new RecordView(bank, RecordView::Kind::Updatable, window);
    m_questions->setObjectName(QStringLiteral("iis"));
    m_questions->bind(m_id, QStringLiteral("tblrandom.ID"));
    m_questions->bind(question, QStringLiteral("question"));
    for (int i = 0; i < 4; ++i) {
        m_questions->bind(m_answers[i], QStringLiteral("answer%1").arg(i + 1));
        m_questions->bind(m_checks[i], QStringLiteral("correctanswer%1").arg(i + 1));
    }
    m_questions->bind(m_type, QStringLiteral("question_type"));

    m_peek = new RecordView(bank, RecordView::Kind::Updatable, window);
    m_peek->setObjectName(QStringLiteral("Data1"));
    createAdditions(window);
    return window;
}

void ExamScreen::createAdditions(QWidget *window)
{
    // In the free column right of the answers and of "Show Answer Now !"; no design control
    // moves for them.
    m_markForReview = new QCheckBox(QStringLiteral("&Mark for review"), window);
    m_markForReview->setObjectName(QStringLiteral("chkMarkForReview"));
    Twips::place(m_markForReview, 10560, 2640, 2400, 375);
    connect(m_markForReview, &QCheckBox::clicked, this, &ExamScreen::setMarkedForReview);

    auto *review = addButton(window, QStringLiteral("cmdItemReview"),
                             QStringLiteral("&Item Review"), 10560, 6600, 2055, 615);
    connect(review, &QPushButton::clicked, this, &ExamScreen::openItemReview);

    // Right of the clock; shown from the first warning on.
    m_timeNotice =
        addLabel(window, QStringLiteral("lblTimeNotice"), QString(), 10440, 120, 2400, 465);
    m_timeNotice->setVisible(false);

    m_allMarks = new RecordTableModel(
        m_questions,
        {QStringLiteral("ID"), QStringLiteral("correctanswer1"), QStringLiteral("correctanswer2"),
         QStringLiteral("correctanswer3"), QStringLiteral("correctanswer4")},
        window);
    connect(m_questions, &RecordView::currentRowChanged, this, &ExamScreen::showReviewMark);

    ExamKeys::install(*this, window);
    ExamAccessibility::install(*this, window, m_questions);
    new FocusMark(window);
}

void ExamScreen::load()
{
    SharedState &state = context().state();
    // Only an exam of this edition is taken here; anything else goes back to the main menu.
    if (state.currentExam < 1 || state.currentExam > context().edition().lastExam) {
        giveUp();
        return;
    }
    m_timer->setInterval(1000);
    m_timer->start();
    state.examTimedOut = false;

    state.questionNumber += 1;
    showQuestionNumber();
    // The demo keeps the design caption.
    if (!context().edition().isDemo)
        window()->setWindowTitle(QStringLiteral("Exam #%1").arg(state.currentExam));

    if (!openQuestions()) {
        state.questionNumber -= 1;
        giveUp();
        return;
    }
    showAnswerControls();
    // The first question's exhibit, as every move sets it.
    noteExhibit();
}

void ExamScreen::giveUp()
{
    // Discarded before it was ever shown: the next exam starts from a fresh screen.
    ScreenManager &screens = context().screens();
    screens.discard(screenName);
    screens.show(MainWindow::screenName);
}

bool ExamScreen::openQuestions()
{
    const QString bank = context().bankFile();
    const int number = exam();
    const qsizetype count = context().edition().drawCount;
    // Marks for review belong to the questions of this draw only.
    m_flags.clear();

    const QuestionDraw::Result drawn = DrawQuestions(bank, number, count, context().random());
    if (drawn.outcome != QuestionDraw::Outcome::Drawn) {
        const bool ownCheck = drawn.outcome == QuestionDraw::Outcome::TooFewInRange;
        context().boxes().message(
            window(), AppInfo::title(),
            QuestionDraw::refusalMessage(drawn, BankSchema::examTable(number), count),
            QMessageBox::Ok, ownCheck ? MessageBoxes::Icon::Warning : MessageBoxes::Icon::None);
        // No exam without its questions; the table's marks stay as they were.
        return false;
    }
    // Marks left behind by an exam that never reached the score sheet's Exit must not count.
    BankConnection(bank).execute(ExamQueries::clearMarks(number));

    m_questions->setRecordSource(ExamQueries::questionQuery(number));
    m_questions->refresh();
    // Without questions there is nothing to mark.
    const bool any = hasQuestions();
    for (int i = 0; i < 4; ++i) {
        m_checks[i]->setEnabled(any);
        m_options[i]->setEnabled(any);
    }
    return true;
}

void ExamScreen::openRecordViews()
{
    // The load may have given up and dropped the window.
    if (!isLoaded())
        return;
    m_peek->setRecordSource(BankSchema::showAnswerTable);
    m_peek->refresh();
}

void ExamScreen::zoomed()
{
    // Every tick sets the clock's font again; it must be the one for the new size.
    if (m_clock)
        m_clockFont = m_clock->font();
}

void ExamScreen::unloaded()
{
    m_id = nullptr;
    m_type = nullptr;
    m_number = nullptr;
    m_clock = nullptr;
    m_pause = nullptr;
    m_exhibit = nullptr;
    m_checks.fill(nullptr);
    m_options.fill(nullptr);
    m_answers.fill(nullptr);
    m_timer = nullptr;
    m_questions = nullptr;
    m_peek = nullptr;
    m_markForReview = nullptr;
    m_timeNotice = nullptr;
    m_allMarks = nullptr;
}

int ExamScreen::exam() const
{
    return context().edition().isDemo ? 1 : context().state().currentExam;
}

bool ExamScreen::hasQuestions() const
{
    return m_questions && m_questions->isOpen() && m_questions->recordCount() > 0;
}

void ExamScreen::showQuestionNumber()
{
    m_number->setText(QString::number(context().state().questionNumber));
}

void ExamScreen::showAnswerControls()
{
    if (!isLoaded())
        return;
    if (!BankSchema::isSingleAnswer(m_type->text())) {
        for (int i = 0; i < 4; ++i) {
            m_options[i]->setVisible(false);
            m_checks[i]->setVisible(true);
        }
        hideUnusedAnswers();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (m_checks[i]->isChecked()) {
            m_options[i]->setChecked(true);
            // Selecting an option does what its click does, so later marks are cleared.
            selectOption(i + 1);
        } else {
            // The group is exclusive; deselecting one needs it off for a moment.
            m_options[i]->setAutoExclusive(false);
            m_options[i]->setChecked(false);
            m_options[i]->setAutoExclusive(true);
        }
    }
    for (int i = 0; i < 4; ++i) {
        m_checks[i]->setVisible(false);
        m_options[i]->setVisible(true);
    }
    hideUnusedAnswers();
}

void ExamScreen::hideUnusedAnswers()
{
    for (int i = 0; i < 4; ++i)
        Controls::showAnswerRow(m_answers[i], {}, {m_checks[i], m_options[i]});
}

void ExamScreen::selectOption(int answer)
{
    if (!isLoaded() || answer < 1 || answer > 4)
        return;
    for (int i = 0; i < 4; ++i)
        m_checks[i]->setChecked(i + 1 == answer);
}

void ExamScreen::nextQuestion()
{
    if (!isLoaded() || !hasQuestions())
        return;
    SharedState &state = context().state();
    m_questions->moveNext();
    state.questionNumber += 1;
    // Past the last question: back onto it, with its number.
    if (m_questions->eof()) {
        m_questions->movePrevious();
        state.questionNumber -= 1;
    }
    showAnswerControls();
    showQuestionNumber();
    noteExhibit();
}

void ExamScreen::previousQuestion()
{
    if (!isLoaded() || !hasQuestions())
        return;
    SharedState &state = context().state();
    m_questions->movePrevious();
    state.questionNumber -= 1;
    if (m_questions->bof()) {
        m_questions->moveNext();
        state.questionNumber += 1;
    }
    showAnswerControls();
    showQuestionNumber();
    noteExhibit();
}

const QString &ExamScreen::takeExhibitPath()
{
    const QVariant diagram = m_questions->value(QStringLiteral("diagram1"));
    SharedState &state = context().state();
    state.exhibitPath = diagram.isNull() ? QString() : diagram.toString();
    return state.exhibitPath;
}

void ExamScreen::noteExhibit()
{
    m_exhibit->setVisible(hasQuestions() && !takeExhibitPath().isEmpty());
}

void ExamScreen::showExhibit()
{
    if (!hasQuestions())
        return;
    if (takeExhibitPath().isEmpty())
        return;
    context().screens().show(ExhibitViewerScreen::screenName);
    context().screens().hide(screenName);
}

void ExamScreen::showAnswer()
{
    if (!hasQuestions())
        return;
    // The peek finds its question through the one row of showans.
    BankConnection(context().bankFile()).execute(QStringLiteral("delete * from showans;"));
    m_peek->addNew();
    m_peek->setValue(1, m_id->text());
    m_peek->update();
    ScreenManager &screens = context().screens();
    if (context().edition().isDemo) {
        screens.show(AnswerPeekScreen::screenName);
        screens.hide(screenName);
    } else {
        screens.hide(screenName);
        screens.show(AnswerPeekScreen::screenName);
    }
}

void ExamScreen::requestEndExam(QWidget *asker)
{
    if (!isLoaded() || m_ended)
        return;
    const QString prompt = EndExamGuard::prompt(items());
    if (!prompt.isEmpty()) {
        m_asking = true;
        const auto answer = context().boxes().question(
            asker ? asker : window(), AppInfo::title(), prompt, QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No, MessageBoxes::Icon::Question);
        m_asking = false;
        // The clock may have ended the exam while the question stood open.
        if (answer != QMessageBox::Yes || m_ended)
            return;
    }
    endExam();
}

void ExamScreen::endExam()
{
    if (!isLoaded())
        return;
    m_ended = true;
    // A question about ending that is still open has been answered by the clock.
    if (m_asking) {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->done(QMessageBox::No);
    }
    // Moving away stores the marks of the question on screen.
    if (hasQuestions()) {
        m_questions->moveFirst();
        m_questions->moveLast();
    }
    context().state().examSecondsUsed = m_countdown.ticks();
    ScreenManager &screens = context().screens();
    screens.show(scoreSheet);
    // The peek and the viewer belong to the exam: their Return must not bring it back.
    screens.close(AnswerPeekScreen::screenName);
    screens.close(ExhibitViewerScreen::screenName);
    // The item review goes with the exam, also when the clock ends it from there.
    screens.discard(ItemReviewScreen::screenName);
    screens.hide(screenName);
    // The score sheet may have dropped this screen's window already.
    if (m_timer)
        m_timer->stop();
}

void ExamScreen::tick()
{
    if (!isLoaded())
        return;
    SharedState &state = context().state();
    state.examMinutes = context().edition().examMinutes;
    const int limit = state.examMinutes * 60;
    const ExamCountdown::Tick next = m_countdown.tick(limit);
    m_clock->setFont(m_clockFont);
    m_clock->setText(next.caption);
    showTimeWarning(m_warnings.tick(limit - m_countdown.ticks()));
    Q_EMIT clockChanged();
    if (next.timeUp) {
        state.examTimedOut = true;
        endExam();
    }
}

void ExamScreen::togglePause()
{
    if (!isLoaded())
        return;
    const bool wasRunning = m_timer->isActive();
    if (wasRunning)
        m_timer->stop();
    else
        m_timer->start();
    m_pause->setText(wasRunning ? QStringLiteral("Restart Timer") : QStringLiteral("Pause Timer"));
    Q_EMIT clockChanged();
}

bool ExamScreen::isPaused() const
{
    return m_timer && !m_timer->isActive() && !m_ended;
}

QString ExamScreen::timeLeftText() const
{
    return m_clock ? m_clock->text() : QString();
}

void ExamScreen::showTimeWarning(TimeWarnings::Level level)
{
    if (level == TimeWarnings::Level::None)
        return;
    ClockWarningStyle::apply(m_clock, level);
    // A notice beside the clock; it takes no focus and stops nothing.
    ClockWarningStyle::showNotice(m_timeNotice, level);
}

qint64 ExamScreen::currentId() const
{
    if (!hasQuestions() || m_questions->absolutePosition() < 0)
        return 0;
    return m_questions->value(QStringLiteral("ID")).toLongLong();
}

void ExamScreen::showReviewMark()
{
    if (!m_markForReview)
        return;
    const qint64 id = currentId();
    m_markForReview->setEnabled(id != 0);
    m_markForReview->setChecked(id != 0 && m_flags.isMarked(id));
}

void ExamScreen::setMarkedForReview(bool on)
{
    const qint64 id = currentId();
    if (id == 0)
        return;
    m_flags.set(id, on);
    showReviewMark();
}

void ExamScreen::toggleMarkedForReview()
{
    const qint64 id = currentId();
    if (id != 0)
        setMarkedForReview(!m_flags.isMarked(id));
}

ExamItems ExamScreen::items() const
{
    ExamItems out;
    if (!hasQuestions() || !m_allMarks)
        return out;
    const int current = m_questions->absolutePosition();
    for (int row = 0; row < m_allMarks->rowCount(); ++row) {
        ExamItem item;
        item.number = row + 1;
        item.id = m_allMarks->data(m_allMarks->index(row, 0)).toLongLong();
        // The question on screen counts as shown: its marks are stored at the next move.
        for (int i = 0; i < 4; ++i) {
            const bool marked =
                row == current ? m_checks[i]->isChecked()
                               : RecordView::isYes(m_allMarks->data(m_allMarks->index(row, i + 1)));
            item.answered = item.answered || marked;
        }
        item.marked = m_flags.isMarked(item.id);
        out << item;
    }
    return out;
}

void ExamScreen::chooseAnswer(int answer)
{
    if (!isLoaded() || answer < 1 || answer > 4)
        return;
    // Whichever of the pair the question shows; a click on it does the rest.
    const int i = answer - 1;
    if (!m_options[i]->isHidden())
        m_options[i]->click();
    else if (!m_checks[i]->isHidden())
        m_checks[i]->click();
}

void ExamScreen::goToQuestion(int number)
{
    if (!isLoaded() || !hasQuestions() || number < 1 || number > m_questions->recordCount())
        return;
    int position = m_questions->absolutePosition();
    if (position < 0) {
        m_questions->moveFirst();
        position = 0;
    }
    // Step by step like Next and Previous; only the row left first has marks to store.
    for (; position < number - 1; ++position)
        m_questions->moveNext();
    for (; position > number - 1; --position)
        m_questions->movePrevious();
    context().state().questionNumber = number;
    showAnswerControls();
    showQuestionNumber();
    noteExhibit();
}

void ExamScreen::openItemReview()
{
    if (!isLoaded() || m_ended)
        return;
    ScreenManager &screens = context().screens();
    screens.show(ItemReviewScreen::screenName);
    screens.hide(screenName);
    if (auto *review = screens.instanceAs<ItemReviewScreen>(ItemReviewScreen::screenName))
        review->refresh();
}

void ExamScreen::closedByFrame()
{
    const auto answer = context().boxes().message(
        window(), AppInfo::title(),
        QStringLiteral("Do you want to end the exam now and see your score?"),
        QMessageBox::Yes | QMessageBox::No, MessageBoxes::Icon::Question);
    if (answer == QMessageBox::Yes)
        endExam();
}
