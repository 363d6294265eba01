#pragma once

#include <QApplication>

class FailureHandler;

// Keeps exceptions from flying through the Qt event loop: whatever a handler
// throws is reported by the failure handler.
class TarnwickApplication : public QApplication
{
public:
    TarnwickApplication(int &argc, char **argv);
    void setFailureHandler(FailureHandler *handler) { m_handler = handler; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    FailureHandler *m_handler = nullptr;
};
