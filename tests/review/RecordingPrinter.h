#pragma once

#include "shell/PrintTarget.h"

#include <QImage>
#include <QSize>
#include <QString>

// Records what is printed; fails like a system without a printer when told to.
class RecordingPrinter : public PrintTarget
{
public:
    explicit RecordingPrinter(bool works) : m_works(works) {}
    bool print(const QImage &picture, QString *error) override
    {
        ++calls;
        lastSize = picture.size();
        if (!m_works)
            *error = QStringLiteral("No printer is installed.");
        return m_works;
    }

    int calls = 0;
    QSize lastSize;

private:
    bool m_works;
};
