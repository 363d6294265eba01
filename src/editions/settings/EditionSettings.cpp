#include "editions/settings/EditionSettings.h"

EditionSettings EditionSettings::full()
{
    EditionSettings s;
    s.programName = QStringLiteral("drova");
    s.bankFile = QStringLiteral("drova09.mdb");
    s.lastExam = 3;
    s.drawCount = 95;
    s.examQuestionCount = 95;
    s.examMinutes = 120;
    s.passScore = 700;
    s.scoreByRightAnswers = false;
    s.examTitle = QStringLiteral("KESP DROVA Practice Exam");
    s.noteText = QStringLiteral("You will have 95 questions and 120 minutes or less to answer. ");
    s.exam1MenuCaption = QStringLiteral("Switching E&xam #1");
    s.exam2MenuCaption = QStringLiteral("Switching E&xam #2");
    s.exam3MenuCaption = QStringLiteral("Switching Ex&am #3");
    s.helpMenuName = QStringLiteral("MnuHelp");
    s.aboutEntryName = QStringLiteral("mnuHelpsubAboutCer");
    s.splashTestNameLabel = QStringLiteral("Test Name:");
    s.splashLicenseLabel = QStringLiteral("License Agreement (EULA) and Disclaimer");
    s.isDemo = false;
    return s;
}

EditionSettings EditionSettings::demo()
{
    EditionSettings s;
    s.programName = QStringLiteral("drova_demo");
    s.bankFile = QStringLiteral("drova009.mdb");
    s.lastExam = 1;
    s.drawCount = 20;
    s.examQuestionCount = 20;
    s.examMinutes = 20;
    s.passScore = 700;
    s.scoreByRightAnswers = true;
    s.examTitle = QStringLiteral("KESP/NARD 570-212 DROVA Switching Exam ");
    s.noteText = QStringLiteral("You will have 20 questions and 20 minutes or less to answer. ");
    s.exam1MenuCaption = QStringLiteral("DROVA Switching &Exam Demo");
    s.exam2MenuCaption = QStringLiteral("DROVA Switching E&xam #2");
    s.exam3MenuCaption = QStringLiteral("DROVA Switching Ex&am #3");
    s.helpMenuName = QStringLiteral("mnuHelp");
    s.aboutEntryName = QStringLiteral("mnuHelpsubCertification");
    s.splashTestNameLabel = QStringLiteral("Exam Name:");
    s.splashLicenseLabel = QStringLiteral("License Agreement(EULA) and Disclaimer");
    s.isDemo = true;
    return s;
}
