#include "ExamScreenFixture.h"

#include "FirstPickRandom.h"
#include "StandInScreen.h"
#include "exam/ExamScreen.h"
#include "exam/ExamScreens.h"
#include "exam/viewers/ViewerScreens.h"
#include "shell/ShellScreens.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

void ExamScreenFixture::start(const EditionSettings &edition, int questions, bool makeNewBank)
{
    m_scoreSheets = 0;
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
    m_context = std::make_unique<AppContext>(edition, *m_boxes);
    m_context->setRandomSource(std::make_unique<FirstPickRandom>());
    if (makeNewBank)
        TestBank::createWithExams(edition.bankFile, questions);
    ScreenManager &screens = m_context->screens();
    registerShellScreens(screens);
    registerExamScreens(screens);
    registerViewerScreens(screens);
    screens.registerScreen(QStringLiteral("Form3"), [this](AppContext &c) {
        return std::make_unique<StandInScreen>(c, QStringLiteral("Form3"), &m_scoreSheets);
    });
    screens.show(QStringLiteral("Form1"));
}

void ExamScreenFixture::stop()
{
    m_context.reset();
    m_boxes.reset();
}

ExamScreen *ExamScreenFixture::open(int exam)
{
    m_context->state().currentExam = exam;
    m_context->screens().show(ExamScreen::screenName);
    ExamScreen *screen = exam1Screen();
    // The real timer stays active but never fires here.
    if (screen && screen->timer())
        screen->timer()->setInterval(24 * 3600 * 1000);
    return screen;
}

ExamScreen *ExamScreenFixture::exam1Screen() const
{
    return m_context->screens().instanceAs<ExamScreen>(ExamScreen::screenName);
}

QWidget *ExamScreenFixture::windowOf(const Screen *screen) const
{
    const Screen *from = screen ? screen : exam1Screen();
    if (!from || !from->window())
        qFatal("the screen has no window");
    return from->window();
}

QPlainTextEdit *ExamScreenFixture::textBox(int index) const
{
    const auto boxes = windowOf(nullptr)->findChildren<QPlainTextEdit *>(QStringLiteral("text2"));
    for (QPlainTextEdit *box : boxes) {
        if (box->property("index").toInt() == index)
            return box;
    }
    qFatal("no text2(%d)", index);
}

QCheckBox *ExamScreenFixture::check(int i) const
{
    return control<QCheckBox>(QStringLiteral("Check%1").arg(i));
}

QRadioButton *ExamScreenFixture::option(int i) const
{
    return control<QRadioButton>(QStringLiteral("Option%1").arg(i));
}

qint64 ExamScreenFixture::shownId() const
{
    return control<QLineEdit>(QStringLiteral("Text1"))->text().toLongLong();
}

QString ExamScreenFixture::shownNumber() const
{
    return control<QLabel>(QStringLiteral("LblRec_Count"))->text();
}

void ExamScreenFixture::click(const QString &name) const
{
    QTest::mouseClick(control<QWidget>(name), Qt::LeftButton);
}

ExamScreenFixture::Marks ExamScreenFixture::storedMarks(qint64 id, int exam) const
{
    return TestBank::marks(bankPath(), QStringLiteral("exam%1").arg(exam), id);
}
