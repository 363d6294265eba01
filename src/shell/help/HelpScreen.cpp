#include "shell/help/HelpScreen.h"

#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/Twips.h"
#include "shell/help/HyperLink.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The classic menu colour (system colour 4); Linux desktops have no value for it.
const QColor menuColour(212, 208, 200);
// About a hundred characters of the text font to a line.
constexpr int readingWidth = 10080;

} // namespace

HelpScreen::HelpScreen(AppContext &context, HelpPage page)
    : Screen(context, page.screenName, Kind::FullScreen), m_page(std::move(page))
{
}

QWidget *HelpScreen::createWindow()
{
    auto *window = new QWidget;
    window->setWindowTitle(m_page.caption);
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));

    // The window opens maximised at whatever size the screen has. The text takes its full
    // height but no more than a comfortable reading width, centred; the links and the
    // return button keep to the bottom edge of that column.
    auto *outer = new QHBoxLayout(window);
    const int margin = Twips::toPixels(120);
    outer->setContentsMargins(margin, margin, margin, margin);
    auto *column = new QWidget(window);
    column->setMaximumWidth(Twips::toPixels(readingWidth));
    outer->addStretch(1);
    outer->addWidget(column, 100);
    outer->addStretch(1);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Twips::toPixels(120));

    auto *text = new QPlainTextEdit(column);
    text->setObjectName(m_page.textBoxName);
    text->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));
    text->setPlainText(m_page.text ? m_page.text() : QString());
    text->setVerticalScrollBarPolicy(m_page.scrollBar ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setTabChangesFocus(true);
    if (m_page.readOnly) {
        text->setReadOnly(true);
        // Write-protected, yet the caret still moves, so the keys scroll through the text.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    QPalette colours = text->palette();
    colours.setColor(QPalette::Base, menuColour);
    colours.setColor(QPalette::Text, Qt::black);
    text->setPalette(colours);
    layout->addWidget(text, 1);

    auto *bottom = new QHBoxLayout;
    auto *links = new QVBoxLayout;
    links->setSpacing(Twips::toPixels(60));
    for (const HelpPage::Link &link : m_page.links) {
        auto *control = new HyperLink(
            link.text, link.address,
            [&context = context()](const QUrl &address) { return context.openUrl(address); },
            column);
        control->setObjectName(link.name);
        connect(control, &HyperLink::openFailed, this, &HelpScreen::tellOpenFailed);
        links->addWidget(control, 0, Qt::AlignLeft);
    }
    bottom->addLayout(links);
    bottom->addStretch(1);

    auto *back = new QPushButton(m_page.returnCaption, column);
    back->setObjectName(QStringLiteral("Command1"));
    back->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 12, true));
    back->setMinimumSize(Twips::toPixels(1815), Twips::toPixels(495));
    connect(back, &QPushButton::clicked, this, &HelpScreen::returnToMenu);
    bottom->addWidget(back, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    text->setFocus();
    return window;
}

void HelpScreen::returnToMenu()
{
    context().screens().hide(name());
    context().screens().show(QStringLiteral("Form1"));
}

void HelpScreen::closedByFrame()
{
    // Closing the window is the same as the return button: the screen is only hidden.
    returnToMenu();
}

void HelpScreen::tellOpenFailed(const QUrl &address)
{
    context().boxes().message(
        window(), AppInfo::title(),
        QStringLiteral("The web page could not be opened in a web browser:\n\n%1\n\n"
                       "Type this address into your web browser to open the page.")
            .arg(address.toString()),
        QMessageBox::Ok, MessageBoxes::Icon::Warning);
}
