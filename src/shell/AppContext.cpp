#include "shell/AppContext.h"

#include "shell/SystemPrinter.h"

#include <QCoreApplication>

AppContext::AppContext(EditionSettings edition, MessageBoxes &boxes)
    : m_edition(std::move(edition)), m_boxes(boxes),
      m_screens(std::make_unique<ScreenManager>(*this)),
      m_random(std::make_unique<ClockSeededRandom>()),
      m_printer(std::make_unique<SystemPrinter>()), m_quit([] { QCoreApplication::exit(0); })
{
}

AppContext::~AppContext() = default;
