/*
 * A full-screen window for stepping through one exam's questions read only. `createWindow` places
 * the controls at twip positions and binds most of them to columns of a read-only `RecordView`, so
 * moving the record refreshes them. `load` must follow it, since it uses the view and timer made
 * there; it sets the record source, starts the clock and shows the first question. `nextQuestion`
 * and `previousQuestion` keep `m_questionNumber` in step with the record position, and `afterMove`
 * refreshes the marks, number and exhibit after every move. `unloaded` clears every widget
 * pointer, which the `isLoaded` and `hasRows` checks rely on.
 */
#include "review/ExamReviewBrowser.h"

#include "bank/BankSchema.h"
#include "bank/RecordView.h"
#include "review/ReviewExhibit.h"
#include "review/ReviewQueries.h"
#include "review/ReviewWidgets.h"
#include "shell/AppContext.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace ReviewWidgets;

namespace {


// Where this screen's rows stand, in twips.
constexpr int answerTops[4] = {2160, 3060, 3960, 4860};
constexpr int answerHeight = 795;
constexpr int answerLeft = 720;
constexpr int answerWidth = 8655;
constexpr int markLeft = 240;
// The text2 control array: the question is index 0, the answers 1, 2, 4 and 5.
constexpr int answerIndexes[4] = {1, 2, 4, 5};

// The "index" property gives each box its place in the text2 control array.
QPlainTextEdit *addText2(QWidget *window, int index, int left, int top, int width, int height)
{
    QPlainTextEdit *box =
        addTextBox(window, QStringLiteral("text2"),
                   Twips::font(QStringLiteral("Courier New"), 9.75), left, top, width, height);
    box->setProperty("index", index);
    return box;
}

} // namespace

ExamReviewBrowser::ExamReviewBrowser(AppContext &context, int exam)
    : Screen(context, screenName(exam), Kind::FullScreen), m_exam(exam)
{
}

QString ExamReviewBrowser::screenName(int exam)
{
    // For example, "Form13" for exam 3.
    return QStringLiteral("Form1%1").arg(exam);
}

QString ExamReviewBrowser::caption(int exam)
{
    return QStringLiteral("Review - Exam #%1").arg(exam);
}

QString ExamReviewBrowser::counterName(int exam)
{
    // The exam number appears twice, so exam 3 gives "LblRec_Count33".
    return QStringLiteral("LblRec_Count%1%1").arg(exam);
}

QWidget *ExamReviewBrowser::createWindow()
{
    auto *window = new QWidget;
    window->setWindowTitle(caption(m_exam));
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));
    setBackground(window, QColor(0xC0, 0xC0, 0xC0));

    addLabel(window, QStringLiteral("lblID"), QStringLiteral("ID"), 0, 0, 1215, 495);
    // The ID box is filled by the record binding and disabled, so it cannot be edited.
    QLineEdit *id = addLineBox(window, QStringLiteral("Text1"), 1320, 0, 1215, 495);
    id->setEnabled(false);
    Controls::keepReadableWhenDisabled(id);
    // Disabled, but the number must stay readable.
    QPalette idPalette = id->palette();
    idPalette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    id->setPalette(idPalette);
    addLabel(window, QStringLiteral("Label2"), QStringLiteral("Question No."), 3240, 0, 1575, 255)
        ->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    m_number = addLabel(window, counterName(m_exam), QString(), 4920, 0, 735, 375);
    m_number->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));
    m_clockLabel = addClock(window, buttonLeft, 60, buttonWidth, 465);

    m_exhibit = addButton(window, QStringLiteral("Picture1"), QStringLiteral("E x h i b i t"),
                          buttonLeft, 600, buttonWidth, 735);
    m_exhibit->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12));
    connect(m_exhibit, &QPushButton::clicked, this, &ExamReviewBrowser::showExhibit);

    QPlainTextEdit *question = addText2(window, 0, columnLeft, 600, columnWidth, 1455);

    // The bindings below fill their controls from the current row each time the view moves.
    m_questions = new RecordView(context().bankFile(), RecordView::Kind::ReadOnly, window);
    m_questions->setObjectName(QStringLiteral("iis"));
    m_questions->bind(id, QStringLiteral("ID"));
    m_questions->bind(question, QStringLiteral("question"));
    for (int i = 0; i < 4; ++i) {
        // Each mark is centred vertically against its answer row.
        const int markTop = answerTops[i] + (answerHeight - markHeight) / 2;
        m_checks[i] = addMark(window, QStringLiteral("Check%1").arg(i + 1), markLeft, markTop,
                              markWidth, markHeight);
        // Each radio button sits in the same place as its check box, and only one of the two
        // shows, chosen by the question type. The radio buttons are not bound to the record;
        // `showAnswerControls` copies the check boxes' state into them.
        m_options[i] = addOption(window, QStringLiteral("Option%1").arg(i + 1), markLeft, markTop,
                                 markWidth, markHeight);
        m_options[i]->setVisible(false);
        m_answers[i] = addText2(window, answerIndexes[i], answerLeft, answerTops[i],
                                answerWidth, answerHeight);
        m_questions->bind(m_checks[i], BankSchema::markColumn(i + 1));
        m_questions->bind(m_answers[i], QStringLiteral("answer%1").arg(i + 1));
    }

    addLabel(window, QStringLiteral("Label1"), QStringLiteral("Explanation"), columnLeft, 5760,
             1695, 375)
        ->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12));
    QPlainTextEdit *explanation = addTextBox(window, QStringLiteral("Text3"),
                                             Twips::font(QStringLiteral("MS Sans Serif"), 9.75),
                                             columnLeft, 6180, columnWidth, 1935);
    m_questions->bind(explanation, QStringLiteral("explanation"));

    // This box stays hidden; it holds the question type that `showAnswerControls` reads.
    m_type = addLineBox(window, QStringLiteral("Text4"), columnLeft, 0, 1215, 375);
    m_type->setVisible(false);
    m_questions->bind(m_type, QStringLiteral("question_type"));

    auto *previous =
        addButton(window, QStringLiteral("cmdPrevQ"), QStringLiteral("&Previous Question"),
                  buttonLeft, 2160, buttonWidth, 495);
    connect(previous, &QPushButton::clicked, this, &ExamReviewBrowser::previousQuestion);
    auto *next = addButton(window, QStringLiteral("CmdNextQ"), QStringLiteral("&Next Question"),
                           buttonLeft, 2760, buttonWidth, 495);
    connect(next, &QPushButton::clicked, this, &ExamReviewBrowser::nextQuestion);
    auto *end = addButton(window, QStringLiteral("cmdEnd"), QStringLiteral("&End"), buttonLeft,
                          4860, buttonWidth, 495);
    connect(end, &QPushButton::clicked, this, &ExamReviewBrowser::end);

    // The window parents the timer, so the timer goes when the window does. It starts in `load`.
    m_timer = new QTimer(window);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &ExamReviewBrowser::tick);
    return window;
}

void ExamReviewBrowser::load()
{
    // One tick per second.
    m_timer->setInterval(1000);
    m_timer->start();

    m_questions->setRecordSource(ReviewQueries::reviewSource(m_exam));
    m_questions->refresh();
    // A fresh load stands on the first question, so the number is 1.
    m_questionNumber = hasRows() ? 1 : 0;
    showQuestionNumber();
    showAnswerControls();
    // The first question's exhibit, as every move sets it.
    if (hasRows())
        ReviewExhibit::follow(context(), *m_questions, m_exhibit);
    else
        m_exhibit->setVisible(false);
}

void ExamReviewBrowser::unloaded()
{
    // The window and its child controls are gone at this point. Clearing the pointers makes
    // `hasRows`, `tick` and the move handlers see no view or widgets instead of deleted ones.
    m_number = nullptr;
    m_clockLabel = nullptr;
    m_type = nullptr;
    m_exhibit = nullptr;
    m_checks.fill(nullptr);
    m_options.fill(nullptr);
    m_answers.fill(nullptr);
    m_timer = nullptr;
    m_questions = nullptr;
}

bool ExamReviewBrowser::hasRows() const
{
    return m_questions && m_questions->isOpen() && m_questions->recordCount() > 0;
}

void ExamReviewBrowser::showQuestionNumber()
{
    m_number->setText(QString::number(m_questionNumber));
}

void ExamReviewBrowser::tick()
{
    const QString text = m_clock.tick();
    // The clock counts on while the window is closed; there is only no label to show it.
    if (m_clockLabel)
        m_clockLabel->setText(text);
}

void ExamReviewBrowser::showAnswerControls()
{
    if (!isLoaded())
        return;
    // For a single-answer question, the radio buttons replace the check boxes and mirror their
    // marks.
    const bool single = BankSchema::isSingleAnswer(m_type->text());
    if (single) {
        // One after the other, so a row with several marks ends on its last marked answer.
        for (int i = 0; i < 4; ++i) {
            if (m_checks[i]->isChecked())
                m_options[i]->setChecked(true);
            else
                clearOption(m_options[i]);
        }
    }
    for (int i = 0; i < 4; ++i) {
        m_checks[i]->setVisible(!single);
        m_options[i]->setVisible(single);
        Controls::showAnswerRow(m_answers[i], {}, {m_checks[i], m_options[i]});
    }
}

void ExamReviewBrowser::nextQuestion()
{
    if (!isLoaded() || !hasRows())
        return;
    // With 40 rows, a move from question 40 reaches end of file and the number becomes 41. Moving
    // back to the last row restores 40.
    m_questions->moveNext();
    ++m_questionNumber;
    // Past the last question: back onto it, with its number.
    if (m_questions->eof()) {
        m_questions->moveLast();
        --m_questionNumber;
    }
    afterMove();
}

void ExamReviewBrowser::previousQuestion()
{
    if (!isLoaded() || !hasRows())
        return;
    m_questions->movePrevious();
    --m_questionNumber;
    // At the first question, the move passes the beginning. Moving back to the first row restores
    // number 1.
    if (m_questions->bof()) {
        m_questions->moveFirst();
        ++m_questionNumber;
    }
    afterMove();
}

void ExamReviewBrowser::afterMove()
{
    // The answer controls follow the new row's type and marks first, then the number, then the
    // exhibit.
    showAnswerControls();
    showQuestionNumber();
    ReviewExhibit::follow(context(), *m_questions, m_exhibit);
}

void ExamReviewBrowser::end()
{
    // Going back to the first question means the next visit starts at question 1.
    if (isLoaded() && hasRows()) {
        m_questions->moveFirst();
        m_questionNumber = 1;
        afterMove();
    }
    ScreenManager &screens = context().screens();
    screens.show(mainWindow);
    screens.hide(name());
}

void ExamReviewBrowser::showExhibit()
{
    if (!isLoaded() || !hasRows())
        return;
    // Opens the current row's exhibit, naming this screen as the one it came from.
    ReviewExhibit::open(context(), *m_questions, name());
}

void ExamReviewBrowser::closedByFrame()
{
    // Closing the window's frame works exactly like the End button.
    end();
}
