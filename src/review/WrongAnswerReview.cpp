#include "review/WrongAnswerReview.h"

#include "bank/BankSchema.h"
#include "bank/RecordView.h"
#include "review/ReviewExhibit.h"
#include "review/ReviewQueries.h"
#include "review/ReviewWidgets.h"
#include "scoring/DrawnQuestions.h"
#include "scoring/PrintOrSave.h"
#include "shell/AppContext.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace ReviewWidgets;

namespace {

const QString scoreSheet = QStringLiteral("Form3");

// Where this screen's rows stand, in twips.
constexpr int answerTops[4] = {2340, 3180, 4020, 4860};
constexpr int answerHeight = 735;
constexpr int answerLeft = 600;
constexpr int answerWidth = 8175;
constexpr int keyMarkLeft = 180;
constexpr int candidateMarkLeft = 8940;

const WrongAnswerReview::Variant variants[3] = {
    {1,
     QStringLiteral("Exam #1 wrong answers"),
     QStringLiteral("Correct Choice(s):"),
     QStringLiteral("Your Choice(s):"),
     {QStringLiteral("ChkYourChoice1"), QStringLiteral("ChkYourChoice2"),
      QStringLiteral("ChkYourChoice3"), QStringLiteral("ChkYourChoice4")}},
    {2,
     QString(),
     QString(),
     QStringLiteral("Your Choice"),
     {QStringLiteral("ChkYourChoice1"), QStringLiteral("Check3"), QStringLiteral("Check2"),
      QStringLiteral("Check1")}},
    {3,
     QString(),
     QString(),
     QStringLiteral("Your Choice"),
     {QStringLiteral("ChkYourChoice1"), QStringLiteral("Check1"), QStringLiteral("Check2"),
      QStringLiteral("Check3")}},
};

const QString keyMarkNames[4] = {QStringLiteral("Chk1"), QStringLiteral("chk2"),
                                 QStringLiteral("ch3"), QStringLiteral("Ch4")};

} // namespace

WrongAnswerReview::WrongAnswerReview(AppContext &context, int exam)
    : Screen(context, screenName(exam), Kind::FullScreen), m_exam(exam)
{
}

QString WrongAnswerReview::screenName(int exam)
{
    return QStringLiteral("Form4%1").arg(exam);
}

const WrongAnswerReview::Variant &WrongAnswerReview::variant(int exam)
{
    return variants[qBound(1, exam, 3) - 1];
}

QWidget *WrongAnswerReview::createWindow()
{
    const Variant &v = variant(m_exam);
    const QFont text = Twips::font(QStringLiteral("MS Sans Serif"), 9.75);

    auto *window = new QWidget;
    window->setWindowTitle(designCaption);
    window->setFont(text);
    setBackground(window, QColor(0xE0, 0xE0, 0xE0));

    QLabel *title = addLabel(window, QStringLiteral("lblAnsEspl"),
                             QStringLiteral("Correct Answers With Explanations"), columnLeft, 60,
                             columnWidth, 420);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));
    setTextColour(title, QColor(0x40, 0x00, 0x00));

    m_exhibit = addButton(window, QStringLiteral("Picture1"), QStringLiteral("E x h i b i t"),
                          buttonLeft, 120, buttonWidth, 735);
    m_exhibit->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12));
    connect(m_exhibit, &QPushButton::clicked, this, &WrongAnswerReview::showExhibit);

    m_question =
        addTextBox(window, QStringLiteral("Text1"), text, columnLeft, 600, columnWidth, 1335);

    m_questionRows.clear();
    if (!v.keyLabel.isEmpty())
        m_questionRows << addLabel(window, QStringLiteral("LblCorrect"), v.keyLabel, columnLeft,
                                   2010, 2535, 255);
    QLabel *yours = addLabel(window, QStringLiteral("LblYourChoice"), v.candidateLabel,
                             columnLeft + columnWidth - 2535, 2010, 2535, 255);
    yours->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColour(yours, QColor(0xFF, 0x00, 0x00));
    m_questionRows << yours;

    const QString bank = context().bankFile();
    m_answers = new RecordView(bank, RecordView::Kind::ReadOnly, window);
    m_answers->setObjectName(QStringLiteral("iis"));
    const QString keyTable = BankSchema::keyTable(m_exam);
    const QString examTable = BankSchema::examTable(m_exam);
    m_answers->bind(m_question, QStringLiteral("question"));

    for (int i = 0; i < 4; ++i) {
        const int top = answerTops[i];
        const QString column = BankSchema::markColumn(i + 1);
        QCheckBox *key = addMark(window, keyMarkNames[i], keyMarkLeft,
                                 top + (answerHeight - markHeight) / 2, markWidth, markHeight);
        QPlainTextEdit *answer = addTextBox(window, QStringLiteral("Text%1").arg(i + 2), text,
                                            answerLeft, top, answerWidth, answerHeight);
        QCheckBox *candidate =
            addMark(window, v.candidateBoxes[i], candidateMarkLeft,
                    top + (answerHeight - markHeight) / 2, markWidth, markHeight);
        // The key's and the candidate's marks share their column names.
        m_answers->bind(key, keyTable + u'.' + column);
        m_answers->bind(answer, QStringLiteral("answer%1").arg(i + 1));
        m_answers->bind(candidate, examTable + u'.' + column);
        m_questionRows << key << answer << candidate;
        m_answerRows[i] = {answer, key, candidate};
    }

    m_questionRows << addLabel(window, QStringLiteral("Label2"), QStringLiteral("Explanation:"),
                               columnLeft, 5715, 1695, 255);
    QPlainTextEdit *explanation =
        addTextBox(window, QStringLiteral("Text6"), text, columnLeft, 5985, columnWidth, 1935);
    m_answers->bind(explanation, QStringLiteral("explanation"));
    m_questionRows << explanation;

    m_questionRows << addLabel(window, QStringLiteral("Label3"), QStringLiteral("Category:"),
                               columnLeft, 8070, 1095, 255);
    QLineEdit *category = addLineBox(window, QStringLiteral("Text7"), 1215, 8025,
                                     columnLeft + columnWidth - 1215, 345);
    m_answers->bind(category, QStringLiteral("cat_desc"));
    m_questionRows << category;

    m_previous = addButton(window, QStringLiteral("cmdPrevQ"), QStringLiteral("&Previous Question"),
                           buttonLeft, 2340, buttonWidth, 495);
    connect(m_previous, &QPushButton::clicked, this, &WrongAnswerReview::previousQuestion);
    m_next = addButton(window, QStringLiteral("cmdNextQ"), QStringLiteral("&Next Question"),
                       buttonLeft, 2940, buttonWidth, 495);
    connect(m_next, &QPushButton::clicked, this, &WrongAnswerReview::nextQuestion);
    auto *print = addButton(window, QStringLiteral("cmdPrintQ"), QStringLiteral("&Print Question"),
                            buttonLeft, 4020, buttonWidth, 495);
    connect(print, &QPushButton::clicked, this, &WrongAnswerReview::printQuestion);
    auto *report = addButton(window, QStringLiteral("cmdScoreRep"), QStringLiteral("&Score Report"),
                             buttonLeft, 4620, buttonWidth, 495);
    connect(report, &QPushButton::clicked, this, &WrongAnswerReview::showScoreReport);
    return window;
}

void WrongAnswerReview::load()
{
    const bool demo = context().edition().isDemo;
    context().state().reviewExam = m_exam;
    // The demo keeps the design caption.
    if (!demo && !variant(m_exam).loadedCaption.isEmpty())
        window()->setWindowTitle(variant(m_exam).loadedCaption);

    // Questions of a larger table that were never drawn were never asked.
    m_answers->setRecordSource(DrawnQuestions::forBank(context().bankFile(),
                                                       ReviewQueries::wrongAnswers(m_exam, demo),
                                                       m_exam, context().edition().drawCount));
    m_answers->refresh();
    m_answers->moveLast();
    m_answers->moveFirst();

    if (!hasRows()) {
        showEmptyList();
        return;
    }
    // The first question's exhibit, as every move sets it.
    afterMove();
}

void WrongAnswerReview::showEmptyList()
{
    // Empty boxes would look like a question without answers; only the title and the
    // message stay.
    for (QWidget *control : std::as_const(m_questionRows))
        control->setVisible(false);
    m_question->setPlainText(emptyListText);
    m_exhibit->setVisible(false);
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
}

void WrongAnswerReview::unloaded()
{
    m_question = nullptr;
    m_exhibit = nullptr;
    m_previous = nullptr;
    m_next = nullptr;
    m_answers = nullptr;
    m_questionRows.clear();
    m_answerRows.fill({});
}

bool WrongAnswerReview::hasRows() const
{
    return m_answers && m_answers->isOpen() && m_answers->recordCount() > 0;
}

void WrongAnswerReview::nextQuestion()
{
    if (!isLoaded() || !hasRows())
        return;
    m_answers->moveNext();
    if (m_answers->eof())
        m_answers->moveLast();
    afterMove();
}

void WrongAnswerReview::previousQuestion()
{
    if (!isLoaded() || !hasRows())
        return;
    m_answers->movePrevious();
    if (m_answers->bof())
        m_answers->moveFirst();
    afterMove();
}

void WrongAnswerReview::afterMove()
{
    ReviewExhibit::follow(context(), *m_answers, m_exhibit);
    hideUnusedAnswers();
}

void WrongAnswerReview::hideUnusedAnswers()
{
    for (const QList<QWidget *> &row : m_answerRows)
        Controls::showAnswerRow(static_cast<QPlainTextEdit *>(row.first()), row.mid(1));
}

void WrongAnswerReview::showExhibit()
{
    if (!isLoaded() || !hasRows())
        return;
    ReviewExhibit::open(context(), *m_answers, name());
}

QString WrongAnswerReview::pdfName() const
{
    if (!hasRows() || m_answers->absolutePosition() < 0)
        return QStringLiteral("Exam %1 wrong answers.pdf").arg(m_exam);
    return QStringLiteral("Exam %1 wrong answer - question %2.pdf")
        .arg(m_exam)
        .arg(m_answers->value(QStringLiteral("ID")).toString());
}

void WrongAnswerReview::printQuestion()
{
    if (QWidget *screen = window())
        PrintOrSave::printWindow(context(), screen, QStringLiteral("question"), pdfName());
}

void WrongAnswerReview::showScoreReport()
{
    ScreenManager &screens = context().screens();
    // The score sheet opened this screen; should it be missing, the main window stands in.
    const QString back = screens.isRegistered(scoreSheet) ? scoreSheet : mainWindow;
    screens.hide(name());
    screens.show(back);
}

void WrongAnswerReview::closedByFrame()
{
    showScoreReport();
}
