#include "ScoringFixture.h"

#include "bank/SqliteDatabase.h"
#include "scoring/ScoringScreens.h"
#include "shell/ShellScreens.h"

#include <QDir>
#include <QLabel>

namespace {

// Stands in for a screen another part of the program builds.
class PlainScreen : public Screen
{
public:
    PlainScreen(AppContext &context, const QString &name) : Screen(context, name, Kind::FullScreen)
    {
    }

protected:
    QWidget *createWindow() override { return new QWidget; }
};

void registerPlain(ScreenManager &screens, const QString &name)
{
    screens.registerScreen(
        name, [name](AppContext &c) { return std::make_unique<PlainScreen>(c, name); });
}

} // namespace

ScoringFixture::ScoringFixture(const EditionSettings &edition, int categories)
{
    if (!m_folder.enter())
        qFatal("no temporary working folder");
    m_bankPath = QDir(m_folder.path()).filePath(edition.bankFile);
    TestBank::create(m_bankPath, categories);
    m_context = std::make_unique<AppContext>(edition, m_boxes);
    m_context->setQuitHandler([] { qFatal("the score sheet must never end the program"); });
    registerShellScreens(m_context->screens());
    registerScoringScreens(m_context->screens());
    registerPlain(m_context->screens(), QStringLiteral("Form211"));
    registerPlain(m_context->screens(), QStringLiteral("Form2C"));
}

ScoringFixture::~ScoringFixture()
{
    m_context.reset();
    m_folder.leave();
}

void ScoringFixture::registerReviews()
{
    for (int exam = 1; exam <= m_context->edition().lastExam; ++exam)
        registerPlain(m_context->screens(), ScoreSheet::reviewScreen(exam));
}

void ScoringFixture::addQuestions(int exam, const QList<TestBank::Question> &questions)
{
    TestBank::addQuestions(m_bankPath, exam, questions);
}

void ScoringFixture::answer(int exam, const TestBank::Question &question, bool right)
{
    TestBank::setMarks(m_bankPath, exam, question.id,
                       right ? question.key : TestBank::Marks{false, false, false, false});
}

void ScoringFixture::setDrawn(const QList<TestBank::Question> &questions)
{
    TestBank::exec(m_bankPath, QStringLiteral("DELETE FROM tblRandom"));
    for (int n = 0; n < questions.size(); ++n)
        TestBank::exec(m_bankPath, QStringLiteral("INSERT INTO tblRandom VALUES (%1, %2)")
                                       .arg(n + 1)
                                       .arg(questions[n].id));
}

void ScoringFixture::answerRight(int exam, const QList<TestBank::Question> &questions, int right)
{
    for (int i = 0; i < questions.size(); ++i)
        answer(exam, questions[i], i < right);
}

ScoreSheet *ScoringFixture::endExam(int exam, const QString &candidate)
{
    ScreenManager &screens = m_context->screens();
    SharedState &state = m_context->state();
    state.currentExam = exam;
    state.candidateName = candidate;
    state.questionNumber = 95;
    state.exhibitPath = QStringLiteral("switch.png");
    screens.show(QStringLiteral("Form1"));
    screens.show(QStringLiteral("Form211"));
    screens.hide(QStringLiteral("Form1"));
    screens.show(ScoreSheet::screenName);
    screens.hide(QStringLiteral("Form211"));
    return sheet();
}

ScoreSheet *ScoringFixture::sheet()
{
    return m_context->screens().instanceAs<ScoreSheet>(ScoreSheet::screenName);
}

QWidget *ScoringFixture::sheetWindow()
{
    ScoreSheet *s = sheet();
    return s ? s->window() : nullptr;
}

QString ScoringFixture::labelText(const QString &name)
{
    auto *label = control<QLabel>(name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

QStringList ScoringFixture::categoryScoreRows()
{
    SqliteDatabase db(m_bankPath, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement rows = db.prepare(
        QStringLiteral("SELECT cat_total, Cat_correct, cat_scores FROM cat_scores ORDER BY rowid"));
    QStringList out;
    while (rows.step())
        out << rows.value(0).toString() + u'|' + rows.value(1).toString() + u'|' +
                   rows.value(2).toString();
    return out;
}
