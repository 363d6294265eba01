#include "shell/help/HelpScreens.h"

#include "shell/ScreenManager.h"
#include "shell/help/AboutBox.h"
#include "shell/help/HelpScreen.h"
#include "shell/help/HelpTexts.h"

namespace {

const QString webHelpText = QStringLiteral("Click Here for Web help");

QList<HelpPage> helpPages()
{
    const HelpPage::Link webHelp{QStringLiteral("HyperLink1"), webHelpText,
                                 HelpTexts::webHelpAddress};
    return {
        {.screenName = QStringLiteral("Form31"),
         .caption = QStringLiteral("Navigation"),
         .textBoxName = QStringLiteral("Text1"),
         .scrollBar = true,
         .readOnly = true,
         .returnCaption = QStringLiteral("&Return"),
         .links = {webHelp},
         .text = &HelpTexts::navigation},
        {.screenName = QStringLiteral("Form32"),
         .caption = QStringLiteral("Certification.."),
         .textBoxName = QStringLiteral("Text1"),
         .scrollBar = true,
         .readOnly = true,
         .returnCaption = QStringLiteral("&Return"),
         .links = {webHelp},
         .text = &HelpTexts::certification},
        {.screenName = QStringLiteral("Form33"),
         .caption = QStringLiteral("Read Me"),
         .textBoxName = QStringLiteral("Text1"),
         .scrollBar = true,
         .readOnly = false,
         .returnCaption = QStringLiteral("Return"),
         .links = {webHelp},
         .text = &HelpTexts::readMe},
        {.screenName = QStringLiteral("Form34"),
         .caption = QStringLiteral("Ordering"),
         .textBoxName = QStringLiteral("Text2"),
         .scrollBar = false,
         .readOnly = false,
         .returnCaption = QStringLiteral("Return"),
         .links = {{QStringLiteral("HyperLink2"), HelpTexts::orderingAddress.toString(),
                    HelpTexts::orderingAddress},
                   {QStringLiteral("HyperLink3"), webHelpText, HelpTexts::webHelpAddress}},
         .text = &HelpTexts::ordering},
    };
}

} // namespace

void registerHelpScreens(ScreenManager &screens)
{
    for (const HelpPage &page : helpPages()) {
        screens.registerScreen(page.screenName, [page](AppContext &context) {
            return std::make_unique<HelpScreen>(context, page);
        });
    }
    screens.registerScreen(AboutBox::screenName,
                           [](AppContext &context) { return std::make_unique<AboutBox>(context); });
}
