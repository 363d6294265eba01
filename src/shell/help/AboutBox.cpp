#include "shell/help/AboutBox.h"

#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/Controls.h"
#include "shell/Twips.h"
#include "shell/help/SystemInfoLauncher.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <functional>

namespace {

// A dialog window only for its keys: Enter presses the default button, and Esc, which a
// dialog would take as "hide", goes to the box's OK instead.
class AboutWindow : public QDialog
{
public:
    explicit AboutWindow(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    void reject() override { m_cancel(); }

private:
    std::function<void()> m_cancel;
};

QLabel *addLabel(QWidget *window, const QString &name, const QString &text, int left, int top,
                 int width, int height)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    Twips::place(label, left, top, width, height);
    return label;
}

QFrame *addLine(QWidget *window, const QString &name, const QColor &colour, int top, int offset)
{
    auto *line = new QFrame(window);
    line->setObjectName(name);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    line->setGeometry(Twips::toPixels(90), Twips::toPixels(top) + offset, Twips::toPixels(5550), 1);
    return line;
}

QPushButton *addButton(QWidget *window, const QString &name, const QString &text, int top)
{
    auto *button = new QPushButton(text, window);
    button->setObjectName(name);
    Twips::place(button, 4125, top, 1515, 405);
    return button;
}

QString description(bool demo)
{
    if (demo)
        return QStringLiteral("This demo exam has 20 questions. The full version has at least 60 "
                              "questions in each exam, most of them with an explanation. The "
                              "exams cover the objectives of switching exam 418-306.");
    return QStringLiteral("Each test contains 95 questions and you have to answer in 120 minutes "
                          "or less. The practice exams cover the objectives of the "
                          "Norvane\u00AE Switching (DROVA) exam.");
}

} // namespace

AboutBox::AboutBox(AppContext &context) : Screen(context, screenName, Kind::FixedDialog) {}

QWidget *AboutBox::createWindow()
{
    auto *window = new AboutWindow([this] { ok(); });
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));
    window->resize(Twips::toPixels(5790), Twips::toPixels(4080));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->rect();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }

    Controls::addLogo(window, QStringLiteral("Picture1"), 240, 240, 720, 720);

    m_title = addLabel(window, QStringLiteral("lblTitle"), QString(), 1200, 240, 4350, 480);
    m_title->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 13.5, true));
    m_version = addLabel(window, QStringLiteral("lblVersion"), QString(), 1200, 780, 4350, 300);
    addLabel(window, QStringLiteral("lblDescription"), description(context().edition().isDemo),
             1200, 1200, 4350, 1560);

    // The etched separator: a dark line over a light one.
    addLine(window, QStringLiteral("Line1"), Twips::packedColor(0x00808080), 2880, 0);
    addLine(window, QStringLiteral("Line2"), Twips::packedColor(0x00FFFFFF), 2880, 1);

    addLabel(window, QStringLiteral("lblDisclaimer"), QString(), 255, 3060, 3870, 825);

    auto *okButton = addButton(window, QStringLiteral("cmdOK"), QStringLiteral("OK"), 3060);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &AboutBox::ok);
    auto *sysInfo =
        addButton(window, QStringLiteral("cmdSysInfo"), QStringLiteral("&System Info..."), 3555);
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::systemInfo);
    okButton->setFocus();
    return window;
}

void AboutBox::load()
{
    window()->setWindowTitle(QStringLiteral("About ") + AppInfo::title());
    m_version->setText(AppInfo::versionText());
    m_title->setText(AppInfo::title());
}

void AboutBox::ok()
{
    context().screens().close(name());
}

void AboutBox::systemInfo()
{
    SystemInfoLauncher(context()).start(window());
}

void AboutBox::closedByFrame()
{
    ok();
}

void AboutBox::unloaded()
{
    m_title = nullptr;
    m_version = nullptr;
}
