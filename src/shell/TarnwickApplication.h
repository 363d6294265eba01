#pragma once

#include <QApplication>

class FailureHandler;

// Our handlers catch what they throw where Qt enters them (GuardedSlot, the screens' event
// filters), so nothing should reach notify(). Should something slip through, it is still
// reported by the failure handler rather than left to unwind the event loop further.
class TarnwickApplication : public QApplication
{
public:
    TarnwickApplication(int &argc, char **argv);
    void setFailureHandler(FailureHandler *handler) { m_handler = handler; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    FailureHandler *m_handler = nullptr;
};
