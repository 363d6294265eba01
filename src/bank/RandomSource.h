#pragma once

#include <QRandomGenerator>

#include <chrono>

// Uniform numbers for the question draw; tests inject a fixed sequence.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Called at the start of every draw.
    virtual void reseedFromClock() = 0;
    // A uniform integer in [0, bound).
    virtual quint32 bounded(quint32 bound) = 0;
};

class ClockSeededRandom : public RandomSource
{
public:
    void reseedFromClock() override
    {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        m_generator.seed(quint32(now) ^ quint32(quint64(now) >> 32));
    }
    quint32 bounded(quint32 bound) override { return m_generator.bounded(bound); }

private:
    QRandomGenerator m_generator;
};
