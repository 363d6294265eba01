#pragma once

#include "bank/RandomSource.h"

// Always the first remaining ID: the draw then gives the IDs in ascending order.
class FirstPickRandom : public RandomSource
{
public:
    void reseedFromClock() override {}
    quint32 bounded(quint32) override { return 0; }
};
