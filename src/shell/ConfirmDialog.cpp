#include "shell/ConfirmDialog.h"

#include "bank/AppError.h"
#include "bank/BankConnection.h"
#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

QPushButton *addButton(QWidget *window, const QString &name, const QString &text, int left)
{
    auto *button = new QPushButton(text, window);
    button->setObjectName(name);
    // Neither button is the default: Enter presses the focused one, Escape none.
    button->setDefault(false);
    button->setAutoDefault(true);
    Twips::place(button, left, 1440, 1215, 375);
    return button;
}

} // namespace

ConfirmDialog::ConfirmDialog(AppContext &context) : Screen(context, screenName, Kind::FixedDialog)
{
}

QWidget *ConfirmDialog::createWindow()
{
    const EditionSettings &edition = context().edition();
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Please Note..."));
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 8.25));
    if (edition.isDemo) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        window->setPalette(palette);
        window->setAutoFillBackground(true);
        window->resize(Twips::toPixels(6030), Twips::toPixels(2505));
    } else {
        window->resize(Twips::toPixels(5790), Twips::toPixels(2130));
    }
    window->move(Twips::toPixels(2760), Twips::toPixels(3750));

    auto *label = new QLabel(edition.noteText, window);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(Twips::font(QStringLiteral("Arial"), 9.75));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(label, 480, 480, 4815, 615);

    auto *ok = addButton(window, QStringLiteral("OKButton"), QStringLiteral("OK"), 2040);
    auto *cancel =
        addButton(window, QStringLiteral("CancelButton"), QStringLiteral("Cancel"), 3960);
    connect(ok, &QPushButton::clicked, this, &ConfirmDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &ConfirmDialog::cancel);
    return window;
}

void ConfirmDialog::ok()
{
    ScreenManager &screens = context().screens();
    const int exam = context().state().currentExam;
    const bool examChosen = exam >= 1 && exam <= context().edition().lastExam;
    if (!examChosen) {
        // A review browser was chosen while the dialog was open. The demo leaves the dialog up.
        if (!context().edition().isDemo)
            screens.hide(screenName);
        return;
    }
    if (!bankCanStoreAnswers()) {
        // Back on the main menu with nothing started.
        screens.hide(screenName);
        screens.show(QStringLiteral("Form1"));
        return;
    }
    screens.show(QStringLiteral("Form211"));
    if (!screens.isLoaded(QStringLiteral("Form211"))) {
        // The exam screen gave up (too few questions, said already): back on the main menu.
        screens.hide(screenName);
        return;
    }
    screens.hide(QStringLiteral("frmSplash"));
    screens.hide(QStringLiteral("Form1"));
    screens.hide(screenName);
}

void ConfirmDialog::cancel()
{
    context().screens().show(QStringLiteral("Form1"));
}

bool ConfirmDialog::bankCanStoreAnswers()
{
    QStringList missing;
    try {
        BankConnection bank(context().bankFile());
        bank.ensureWritable();
        missing = bank.missingForExam(context().state().currentExam);
    } catch (const AppError &error) {
        context().boxes().message(
            window(), AppInfo::title(),
            QStringLiteral("The exam cannot start: your answers could not be stored in the "
                           "question bank \"%1\".\n\n%2\n\nClose any other program that uses "
                           "the file, or make the file and its folder writable, then choose "
                           "the exam again.")
                .arg(context().bankFile(), error.description()),
            QMessageBox::Ok, MessageBoxes::Icon::Critical);
        return false;
    }
    if (missing.isEmpty())
        return true;
    // Found now, not at End Exam, where the candidate would lose the whole exam.
    context().boxes().message(
        window(), AppInfo::title(),
        QStringLiteral("The exam cannot start: the question bank \"%1\" lacks what this exam "
                       "needs:\n\n%2\n\nThe file is damaged or not a bank of this program. "
                       "Install the question bank again.")
            .arg(context().bankFile(), missing.join(u'\n')),
        QMessageBox::Ok, MessageBoxes::Icon::Critical);
    return false;
}
