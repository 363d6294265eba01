#include "scoring/ScoreSheet.h"

#include "bank/BankConnection.h"
#include "bank/BankSchema.h"
#include "bank/RecordTableModel.h"
#include "bank/RecordView.h"
#include "report/ReportReader.h"
#include "scoring/AttemptFromScore.h"
#include "scoring/GridsAtFullLength.h"
#include "report/ReportWriter.h"
#include "scoring/PrintOrSave.h"
#include "scoring/ReadOnlyGrid.h"
#include "scoring/ScoreExam.h"
#include "scoring/ScoreQueries.h"
#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/Controls.h"
#include "shell/LabelFit.h"
#include "shell/Twips.h"
#include "shell/resources/Logo.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

using Controls::setBackground;
using Controls::setTextColour;

constexpr quint32 sheetGrey = 0x00E0E0E0;
constexpr quint32 darkRed = 0x000000C0;
// The classic active-border grey (system colour 10); Linux desktops have no value for it.
constexpr quint32 activeBorderGrey = 0x00C8D0D4;

// The square logo with the program's name beside it, to fill the wide picture box.
QPixmap logoBanner(const QSize &size)
{
    QPixmap banner(size);
    banner.fill(Qt::transparent);
    QPainter painter(&banner);
    const int side = size.height();
    painter.drawPixmap(0, 0, Logo::pixmap(QSize(side, side)));
    QFont font = Twips::font(QStringLiteral("Verdana"), 20, true);
    painter.setFont(font);
    painter.setPen(QColor(0x17, 0x36, 0x61));
    const QRect text(side + side / 5, 0, size.width() - side - side / 5, side);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, AppInfo::title());
    return banner;
}

// Writes the report as a PDF on the paper of the system's locale.
PrintOrSave::PdfSaver reportSaver(const ExamReport &contents)
{
    return [&contents](const QString &fileName, QString *error) {
        return ReportWriter::savePdf(contents, fileName, ReportWriter::paperFor(QLocale::system()),
                                     error);
    };
}

} // namespace

ScoreSheet::ScoreSheet(AppContext &context) : Screen(context, screenName, Kind::FullScreen) {}

QString ScoreSheet::reviewScreen(int exam)
{
    return QStringLiteral("Form4%1").arg(exam);
}

void ScoreSheet::initialise()
{
    // Once per instance: showing the sheet again must show the same result.
    m_result = ScoreExam::run(context());
    m_timedOut = context().state().examTimedOut;
    m_secondsUsed = context().state().examSecondsUsed;
    recordAttempt();
}

void ScoreSheet::recordAttempt()
{
    if (!m_result.scored)
        return;
    // The history is a convenience: whatever goes wrong there, the sheet shows.
    try {
        m_recording =
            context().attemptRecorder().record(AttemptFromScore::build(context(), m_result));
    } catch (const AppError &error) {
        m_recording.failure =
            QStringLiteral("This result was not kept: %1").arg(error.description());
    }
}

void ScoreSheet::reportRecordingFailure()
{
    if (m_recording.failure.isEmpty() || m_recordingFailureShown || !window())
        return;
    m_recordingFailureShown = true;
    context().boxes().message(
        window(), AppInfo::title(),
        QStringLiteral("Your exam history could not be updated.\n%1\n\nThe score sheet is "
                       "not affected.")
            .arg(m_recording.failure),
        QMessageBox::Ok, MessageBoxes::Icon::Warning);
}

QLabel *ScoreSheet::addLabel(QWidget *window, const QString &name, const QString &text, int left,
                             int top, int width, int height, const QFont &font)
{
    auto *label = new QLabel(window);
    // The candidate's name is shown, and printed, as typed: never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    Twips::place(label, left, top, width, height);
    return label;
}

QPushButton *ScoreSheet::addButton(QWidget *window, const QString &name, const QString &caption,
                                   int top)
{
    auto *button = new QPushButton(caption, window);
    button->setObjectName(name);
    button->setFont(Twips::font(QStringLiteral("Verdana"), 11.25, true));
    Twips::place(button, 8550, top, 2775, 495);
    return button;
}

QWidget *ScoreSheet::createWindow()
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Score Sheet"));
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 8.25));
    setBackground(window, Twips::packedColor(sheetGrey));

    m_picture = new QLabel(window);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    Twips::place(m_picture, 540, 165, 3135, 855);
    m_picture->setPixmap(logoBanner(m_picture->size()));

    const QString verdana = QStringLiteral("Verdana");
    const QString times = QStringLiteral("Times New Roman");
    const QFont heading = Twips::font(times, 12, true);
    const QFont value = Twips::font(verdana, 9.75, true);

    m_title = addLabel(window, QStringLiteral("lblExamTitle"), {}, 600, 1110, 10455, 495,
                       Twips::font(verdana, 12, true));
    QLabel *name = addLabel(window, QStringLiteral("Label4"), QStringLiteral("Name"), 3735, 1770,
                            1230, 345, heading);
    m_candidate = addLabel(window, QStringLiteral("lblCandName"), {}, 5160, 1785, 3585, 345, value);
    QLabel *date = addLabel(window, QStringLiteral("lblDate"), QStringLiteral("Date"), 3735, 2235,
                            1215, 345, heading);
    m_date = addLabel(window, QStringLiteral("lblExamDate"), {}, 5160, 2235, 1335, 345, value);
    m_time = addLabel(window, QStringLiteral("lblExamTime"), {}, 6555, 2235, 2175, 345, value);
    QLabel *passing = addLabel(window, QStringLiteral("lblPassingScore"),
                               QStringLiteral("Pass Score:"), 2850, 2700, 1695, 345, heading);
    m_passScore = addLabel(window, QStringLiteral("lblPassScore"), {}, 4620, 2700, 1335, 345,
                           Twips::font(verdana, 9.75));
    QLabel *yours = addLabel(window, QStringLiteral("lblYourScore"), QStringLiteral("Your Score:"),
                             6165, 2700, 1815, 345, heading);
    m_score =
        addLabel(window, QStringLiteral("lblScoreObtained"), {}, 7965, 2700, 1335, 345, value);
    for (QLabel *label : {m_title.data(), name, m_candidate.data(), date, m_date.data(),
                          m_time.data(), passing, m_passScore.data(), yours, m_score.data()})
        setBackground(label, Twips::packedColor(activeBorderGrey));
    setTextColour(m_passScore, Twips::packedColor(darkRed));
    setTextColour(m_score, Twips::packedColor(darkRed));

    // Free space right of the score: the candidate's previous score on this exam.
    m_previousScore = addLabel(window, QStringLiteral("lblPreviousScore"), {}, 9420, 2700, 6000,
                               345, Twips::font(verdana, 9.75));
    m_previousScore->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_previousScore->setVisible(false);

    m_verdict = addLabel(window, QStringLiteral("Label1"), {}, 4350, 3330, 3615, 375, value);
    m_verdict->setFrameShape(QFrame::Box);
    setTextColour(m_verdict, Twips::packedColor(darkRed));

    addLabel(window, QStringLiteral("Label2"),
             QStringLiteral("S e c t i o n w i s e  S c o r i n g"), 1395, 3990, 5025, 375,
             heading);
    addLabel(window, QStringLiteral("Label3"), QStringLiteral("% Correct"), 6540, 3990, 1665, 390,
             heading);

    // The grids read through views of their own that never write.
    const QString file = context().bankFile();
    m_categoryView = new RecordView(file, RecordView::Kind::ReadOnly, window);
    m_categoryView->setObjectName(QStringLiteral("Data3"));
    m_categoryView->setRecordSource(BankSchema::categoryTable);
    m_categoryScoreView = new RecordView(file, RecordView::Kind::ReadOnly, window);
    m_categoryScoreView->setObjectName(QStringLiteral("Data4"));
    m_categoryScoreView->setRecordSource(BankSchema::categoryScoreTable);

    auto *categoryModel = new RecordTableModel(
        m_categoryView, {QStringLiteral("sl_no"), QStringLiteral("cat_desc")}, window);
    auto *categoryGrid = new ReadOnlyGrid(categoryModel, {495, 6000}, window);
    categoryGrid->setObjectName(QStringLiteral("DBGrid1"));
    Twips::place(categoryGrid, 480, 4320, 6525, 2250);

    auto *scoreModel = new RecordTableModel(
        m_categoryScoreView, {QStringLiteral("Cat_correct"), QStringLiteral("cat_scores")}, window);
    auto *scoreGrid = new ReadOnlyGrid(scoreModel, {75, 1005}, window);
    scoreGrid->setObjectName(QStringLiteral("DBGrid2"));
    scoreGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scoreGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Twips::place(scoreGrid, 6975, 4320, 1020, 2250);
    ReadOnlyGrid::keepRowsLevel(categoryGrid, scoreGrid);

    // Below the grids, apart from the buttons: the exam ended because the time ran out.
    QLabel *timeUp = addLabel(window, QStringLiteral("lblTimeUp"),
                              QStringLiteral("Time ran out: the exam ended when the clock reached "
                                             "00:00:00."),
                              480, 6720, 7515, 375, value);
    timeUp->setFrameShape(QFrame::Box);
    setTextColour(timeUp, Twips::packedColor(darkRed));
    fitLabelFont(timeUp, {timeUp->text()});
    timeUp->setVisible(m_timedOut);

    QPushButton *print =
        addButton(window, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 4380);
    QPushButton *answers = addButton(window, QStringLiteral("CmdAnswers"),
                                     QStringLiteral("&View Wrong Answers"), 5070);
    QPushButton *exit =
        addButton(window, QStringLiteral("CmdExit"), QStringLiteral("&Exit "), 5790);
    connect(print, &QPushButton::clicked, this, &ScoreSheet::print);
    connect(answers, &QPushButton::clicked, this, &ScoreSheet::viewWrongAnswers);
    connect(exit, &QPushButton::clicked, this, &ScoreSheet::exitToMainMenu);

    // The report's buttons stand below the design's, in the same column.
    QPushButton *save =
        addButton(window, QStringLiteral("cmdSaveReport"), QStringLiteral("Save &Report"), 6510);
    QPushButton *printReport =
        addButton(window, QStringLiteral("cmdPrintReport"), QStringLiteral("Print Repor&t"), 7200);
    connect(save, &QPushButton::clicked, this, &ScoreSheet::saveReport);
    connect(printReport, &QPushButton::clicked, this, &ScoreSheet::printReport);
    return window;
}

void ScoreSheet::load()
{
    if (!m_result.scored)
        return;
    m_title->setText(m_result.title);
    showWhole(m_candidate, m_result.candidateName);
    m_date->setText(m_result.dateText);
    m_time->setText(m_result.timeText);
    m_passScore->setText(m_result.passScoreText);
    m_score->setText(m_result.scoreText);
    m_verdict->setText(m_result.verdict.text);
    setBackground(m_verdict, Twips::packedColor(m_result.verdict.packedColour));
    if (m_recording.previousScore) {
        const QString text = QStringLiteral("Previous score: %1 on %2")
                                 .arg(ScoreCalculator::outOfMaximum(*m_recording.previousScore),
                                      ScoreExam::dateText(m_recording.previousTakenAt.date()));
        m_previousScore->setText(text);
        fitLabelFont(m_previousScore, {text});
        m_previousScore->setVisible(true);
    }
    // After the sheet is on screen, so a failing history never holds it back.
    if (!m_recording.failure.isEmpty())
        QTimer::singleShot(0, this, &ScoreSheet::reportRecordingFailure);
}

void ScoreSheet::openRecordViews()
{
    m_categoryView->refresh();
    m_categoryScoreView->refresh();
}

void ScoreSheet::zoomed()
{
    // The banner is drawn for its box; a new size draws it again, sharp.
    if (m_picture)
        m_picture->setPixmap(logoBanner(m_picture->size()));
}

void ScoreSheet::unloaded()
{
    m_picture = nullptr;
    m_title = m_candidate = m_date = m_time = m_passScore = m_score = m_verdict = nullptr;
    m_previousScore = nullptr;
    m_categoryView = m_categoryScoreView = nullptr;
}

void ScoreSheet::showWhole(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setToolTip(QString());
    fitLabelFont(label, {text});
    // Too long even in the smallest type: its start stays readable, the rest is elided, and
    // the whole of it is a tooltip away.
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width();
    if (metrics.horizontalAdvance(text) <= room)
        return;
    label->setText(metrics.elidedText(text, Qt::ElideRight, room));
    label->setToolTip(text);
}

QString ScoreSheet::pdfName() const
{
    const QString date =
        (m_result.takenAt.isValid() ? m_result.takenAt.date() : QDate::currentDate())
            .toString(QStringLiteral("yyyy-MM-dd"));
    const QString candidate = m_result.candidateName.trimmed();
    if (candidate.isEmpty())
        return QStringLiteral("Score Sheet - %1.pdf").arg(date);
    // A name of any length still gives a file name that the file system takes.
    const QString head = QStringLiteral("Score Sheet - ");
    const QString tail = QStringLiteral(" - %1.pdf").arg(date);
    const qsizetype room = PrintOrSave::fileNameBytes - QFile::encodeName(head + tail).size();
    return head + PrintOrSave::fileNamePart(candidate, room).trimmed() + tail;
}

QString ScoreSheet::reportPdfName() const
{
    QString name = pdfName();
    name.replace(QStringLiteral("Score Sheet"), QStringLiteral("Score Report"));
    return name;
}

ExamReport ScoreSheet::report() const
{
    ExamReport out;
    out.title = m_result.title;
    out.candidate = m_result.candidateName;
    out.dateText = m_result.dateText;
    out.timeText = m_result.timeText;
    out.timeUsedText = QStringLiteral("%1 of %2")
                           .arg(ReportReader::durationText(m_secondsUsed),
                                ReportReader::durationText(context().edition().examMinutes * 60));
    out.scoreText = m_result.scoreText;
    out.passScoreText = m_result.passScoreText;
    out.verdictText = m_result.verdict.text;
    out.passed = m_result.verdict.passed;
    ReportReader::read(context().bankFile(), m_result.exam, out);
    return out;
}

void ScoreSheet::saveReport()
{
    if (!m_result.scored)
        return;
    const ExamReport contents = report();
    PrintOrSave::saveAsPdf(context(), window(), QStringLiteral("score report"), reportPdfName(),
                           reportSaver(contents));
}

void ScoreSheet::printReport()
{
    if (!m_result.scored)
        return;
    const ExamReport contents = report();
    PrintOrSave::printDocument(
        context(), window(), QStringLiteral("score report"), reportPdfName(),
        [&contents](QPagedPaintDevice &device, QString *error) {
            return ReportWriter::paint(contents, device, error);
        },
        reportSaver(contents));
}

void ScoreSheet::print()
{
    QWidget *sheet = window();
    if (!sheet)
        return;
    QImage picture;
    {
        // The page shows every category, also those the grids on screen show only when
        // scrolled; the screen itself is back as it was before any message.
        const GridsAtFullLength allRows(sheet);
        picture = sheet->grab().toImage();
    }
    PrintOrSave::printPicture(context(), sheet, picture, QStringLiteral("score sheet"), pdfName());
}

void ScoreSheet::viewWrongAnswers()
{
    const int exam = context().state().currentExam;
    if (exam < 1 || exam > context().edition().lastExam)
        return;
    const QString review = reviewScreen(exam);
    // Until the reviews exist the sheet stays as it is rather than leave no window.
    if (!context().screens().isRegistered(review))
        return;
    ScreenManager &screens = context().screens();
    screens.hide(screenName);
    screens.show(review);
}

void ScoreSheet::exitToMainMenu()
{
    AppContext &app = context();
    SharedState &state = app.state();
    const EditionSettings &edition = app.edition();
    ScreenManager &screens = app.screens();

    // The scoring's views were closed when it ended, so no connection of this sheet is open.
    if (state.currentExam >= 1 && state.currentExam <= edition.lastExam) {
        BankConnection bank(app.bankFile());
        bank.execute(ScoreQueries::clearMarks(state.currentExam));
    }

    state.questionNumber = 0;
    state.reviewExam = 0;
    // The demo keeps its exam number until the next menu choice sets it.
    if (!edition.isDemo)
        state.currentExam = 0;

    screens.discard(QStringLiteral("Form211"));
    // This instance goes with the discard; nothing below touches its members.
    screens.hide(screenName);
    screens.close(screenName);
    screens.discard(screenName);
    for (int exam = 1; exam <= edition.lastExam; ++exam)
        screens.discard(reviewScreen(exam));
    screens.discard(QStringLiteral("Form2C"));
    // The answer peek belongs to the exam too (the demo keeps it between peeks).
    screens.discard(QStringLiteral("Form5"));
    screens.show(QStringLiteral("Form1"));
}

void ScoreSheet::closedByFrame()
{
    const auto answer = context().boxes().message(
        window(), AppInfo::title(),
        QStringLiteral("Leave the score sheet and return to the main menu? Your answers will be "
                       "cleared."),
        QMessageBox::Yes | QMessageBox::No, MessageBoxes::Icon::Question);
    if (answer == QMessageBox::Yes)
        exitToMainMenu();
}
