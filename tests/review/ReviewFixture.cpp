#include "ReviewFixture.h"

#include "bank/RecordView.h"
#include "review/ReviewScreens.h"
#include "review/WrongAnswerReview.h"
#include "scoring/ScoringScreens.h"
#include "shell/Screen.h"
#include "shell/ShellScreens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

// Stands in for the exhibit viewer and counts its loads.
class ViewerStandIn : public Screen
{
public:
    ViewerStandIn(AppContext &context, int *loads)
        : Screen(context, QStringLiteral("Form2C"), Kind::FullScreen), m_loads(loads)
    {
    }

protected:
    QWidget *createWindow() override { return new QWidget; }
    void load() override { ++*m_loads; }

private:
    int *m_loads;
};

} // namespace

ReviewFixture::ReviewFixture(const EditionSettings &edition, bool withViewer)
{
    if (!m_folder.enter())
        qFatal("no temporary working folder");
    m_bankPath = QDir(m_folder.path()).filePath(edition.bankFile);
    TestBank::create(m_bankPath, 3);
    m_context = std::make_unique<AppContext>(edition, m_boxes);
    m_context->setQuitHandler([] { qFatal("a review screen must never end the program"); });
    ScreenManager &screens = m_context->screens();
    registerShellScreens(screens);
    registerScoringScreens(screens);
    registerReviewScreens(screens, edition);
    if (withViewer) {
        screens.registerScreen(QStringLiteral("Form2C"), [this](AppContext &c) {
            return std::make_unique<ViewerStandIn>(c, &m_viewerLoads);
        });
    }
    screens.show(QStringLiteral("Form1"));
}

ReviewFixture::~ReviewFixture()
{
    m_context.reset();
    settle();
    m_folder.leave();
}

void ReviewFixture::addQuestions(int exam, const QList<TestBank::Question> &questions)
{
    TestBank::addQuestions(m_bankPath, exam, questions);
}

void ReviewFixture::setMarks(int exam, qint64 id, const TestBank::Marks &marks)
{
    TestBank::setMarks(m_bankPath, exam, id, marks);
}

void ReviewFixture::answerAllRight(int exam, const QList<TestBank::Question> &questions)
{
    for (const TestBank::Question &q : questions)
        setMarks(exam, q.id, q.key);
}

TestBank::Question ReviewFixture::question(qint64 id, const TestBank::Marks &key,
                                           const QString &diagram, int category)
{
    TestBank::Question q;
    q.id = id;
    q.key = key;
    q.category = category;
    q.diagram = diagram;
    q.type = QStringLiteral("multiple_answer");
    return q;
}

WrongAnswerReview *ReviewFixture::viewWrongAnswers(int exam)
{
    state().currentExam = exam;
    screens().show(QStringLiteral("Form3"));
    click(QStringLiteral("Form3"), QStringLiteral("CmdAnswers"));
    return screens().instanceAs<WrongAnswerReview>(WrongAnswerReview::screenName(exam));
}

void ReviewFixture::click(const QString &screen, const QString &button)
{
    auto *b = control<QAbstractButton>(screen, button);
    if (!b)
        qFatal("no button %s on %s", qPrintable(button), qPrintable(screen));
    QTest::mouseClick(b, Qt::LeftButton);
    settle();
}

qint64 ReviewFixture::shownId(WrongAnswerReview *review)
{
    return review->answers()->value(QStringLiteral("ID")).toLongLong();
}

QList<qint64> ReviewFixture::walk(WrongAnswerReview *review)
{
    QList<qint64> seen{shownId(review)};
    for (int guard = 0; guard < 200; ++guard) {
        click(review->name(), QStringLiteral("cmdNextQ"));
        if (shownId(review) == seen.last())
            return seen;
        seen << shownId(review);
    }
    qFatal("Next Question never stays on the last row");
}

QWidget *ReviewFixture::window(const QString &screen)
{
    Screen *s = m_context->screens().instance(screen);
    return s ? s->window() : nullptr;
}

QPlainTextEdit *ReviewFixture::text2(const QString &screen, int index)
{
    QWidget *w = window(screen);
    if (!w)
        return nullptr;
    const auto boxes = w->findChildren<QPlainTextEdit *>(QStringLiteral("text2"));
    for (QPlainTextEdit *box : boxes) {
        if (box->property("index").toInt() == index)
            return box;
    }
    return nullptr;
}

QByteArray ReviewFixture::bankBytes() const
{
    QFile file(m_bankPath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the bank %s", qPrintable(m_bankPath));
    return file.readAll();
}

void ReviewFixture::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
