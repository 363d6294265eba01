#include "exam/viewers/AnswerPeekScreen.h"

#include "bank/AppError.h"
#include "bank/BankSchema.h"
#include "bank/RecordView.h"
#include "exam/ExamScreen.h"
#include "exam/viewers/KeyMarkBox.h"
#include "shell/AppContext.h"
#include "shell/Controls.h"
#include "shell/LabelFit.h"
#include "shell/MainWindow.h"
#include "shell/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using Controls::addLabel;

constexpr quint32 grey = 0x00C0C0C0;
constexpr quint32 red = 0x000000FF;
// The classic menu colour (system colour 4); Linux desktops have no value for it.
const QColor menuColour(212, 208, 200);

const int checkTops[4] = {2400, 3195, 4125, 4920};
const int answerTops[4] = {2520, 3360, 4200, 5040};

// One of the text2 control array (index 0 and up) or a box of its own (index -1).
QPlainTextEdit *addTextBox(QWidget *window, const QString &name, int index, const QFont &font,
                           int left, int top, int width, int height)
{
    QPlainTextEdit *box = Controls::addReadingBox(window, name, font, left, top, width, height);
    if (index >= 0)
        box->setProperty("index", index);
    return box;
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

AnswerPeekScreen::AnswerPeekScreen(AppContext &context)
    : Screen(context, screenName, Kind::FullScreen)
{
}

QString AnswerPeekScreen::peekQuery(int exam)
{
    return QStringLiteral("SELECT %1.* FROM %1 INNER JOIN showans ON %1.ID = showans.id;")
        .arg(BankSchema::keyTable(exam));
}

QWidget *AnswerPeekScreen::createWindow()
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Form2"));
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));
    Controls::setBackground(window, Twips::packedColor(grey));
    const QFont large = Twips::font(QStringLiteral("MS Sans Serif"), 12);
    const QFont courier = Twips::font(QStringLiteral("Courier New"), 9.75);

    addLabel(window, QStringLiteral("lblID"), QStringLiteral("ID"), 0, 0, 1215, 495);
    auto *id = new QLineEdit(window);
    id->setObjectName(QStringLiteral("text2"));
    id->setProperty("index", 1);
    id->setEnabled(false);
    Controls::keepReadableWhenDisabled(id);
    Twips::place(id, 1320, 0, 1215, 495);

    QLabel *hint =
        addLabel(window, QStringLiteral("Label2"),
                 QStringLiteral("Click \"Return\" to close this Window and resume test."), 2760,
                 120, 6015, 375);
    hint->setFont(large);
    Controls::setTextColour(hint, Twips::packedColor(red));
    fitLabelFont(hint, {hint->text()});

    m_clockLabel = Controls::addClock(window, 8880, 120, 1455, 465);
    // The time keeps the design size; only the longer caption before the first tick shrinks.
    fitLabelFont(m_clockLabel, {QStringLiteral("00:00:00")});
    m_clockFont = m_clockLabel->font();
    fitLabelFont(m_clockLabel, {m_clockLabel->text()});

    QPlainTextEdit *question =
        addTextBox(window, QStringLiteral("text2"), 0, courier, 120, 600, 10215, 1575);

    std::array<KeyMarkBox *, 4> checks{};
    std::array<QPlainTextEdit *, 4> answers{};
    for (int i = 0; i < 4; ++i) {
        checks[i] = new KeyMarkBox(window);
        checks[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        Twips::place(checks[i], 120, checkTops[i], 495, 495);
        answers[i] = addTextBox(window, QStringLiteral("text2"), i + 2, courier, 600, answerTops[i],
                                9735, 615);
    }

    addLabel(window, QStringLiteral("Label1"), QStringLiteral("Explanation"), 3840, 5760, 1695, 375)
        ->setFont(large);
    QPlainTextEdit *explanation =
        addTextBox(window, QStringLiteral("Text3"), -1,
                   Twips::font(QStringLiteral("MS Sans Serif"), 9.75), 600, 6120, 9735, 1575);

    auto *end = new QPushButton(QStringLiteral("&Return"), window);
    end->setObjectName(QStringLiteral("cmdEnd"));
    end->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));
    setColour(end, QPalette::Button, menuColour);
    Twips::place(end, 10440, 6105, 1335, 645);
    connect(end, &QPushButton::clicked, this, &AnswerPeekScreen::returnToExam);

    m_timer = new QTimer(window);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &AnswerPeekScreen::tick);

    m_view = new RecordView(context().bankFile(), RecordView::Kind::ReadOnly, window);
    m_view->setObjectName(QStringLiteral("Data1"));
    m_view->bind(id, QStringLiteral("ID"));
    m_view->bind(question, QStringLiteral("question"));
    for (int i = 0; i < 4; ++i) {
        m_view->bind(checks[i], BankSchema::markColumn(i + 1));
        m_view->bind(answers[i], QStringLiteral("answer%1").arg(i + 1));
    }
    m_view->bind(explanation, QStringLiteral("explanation"));
    return window;
}

void AnswerPeekScreen::load()
{
    m_timer->setInterval(1000);
    m_timer->start();

    // The demo has exam #1 only.
    const int exam = context().edition().isDemo ? 1 : context().state().currentExam;
    if (exam < 1 || exam > BankSchema::examCount)
        throw AppError(ErrorCode::QueryFailed,
                       QStringLiteral("The answer peek on '%1' needs exam 1, 2 or 3 to look up "
                                      "the key table; CurrentExam is %2.")
                           .arg(context().bankFile())
                           .arg(exam));
    m_view->setRecordSource(peekQuery(exam));
}

void AnswerPeekScreen::openRecordViews()
{
    m_view->refresh();
}

void AnswerPeekScreen::tick()
{
    if (!isLoaded())
        return;
    m_clockLabel->setFont(m_clockFont);
    m_clockLabel->setText(m_clock.tick());
}

void AnswerPeekScreen::returnToExam()
{
    ScreenManager &screens = context().screens();
    // Back to the exam in progress; never a new one. Without it the main window stands in.
    const QString back =
        screens.isLoaded(ExamScreen::screenName) ? ExamScreen::screenName : MainWindow::screenName;
    if (context().edition().isDemo) {
        // The demo keeps the instance, so its clock goes on at the next peek.
        screens.show(back);
        screens.close(screenName);
        return;
    }
    screens.close(screenName);
    screens.show(back);
    // This instance goes with the discard; nothing below may touch its members.
    screens.discard(screenName);
}

void AnswerPeekScreen::closedByFrame()
{
    returnToExam();
}

void AnswerPeekScreen::zoomed()
{
    // Every tick sets the clock's font again; it must be the one for the new size.
    if (m_clockLabel)
        m_clockFont = m_clockLabel->font();
}

void AnswerPeekScreen::unloaded()
{
    m_clockLabel = nullptr;
    m_timer = nullptr;
    m_view = nullptr;
}
