#include "shell/TarnwickApplication.h"

#include "shell/FailureHandler.h"

#include <cstdio>

TarnwickApplication::TarnwickApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TarnwickApplication::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    if (!m_handler) {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            std::fputs("Tarnwick: unhandled error before start-up finished\n", stderr);
            std::terminate();
        }
    }
    m_handler->guard([&] { result = QApplication::notify(receiver, event); });
    return result;
}
