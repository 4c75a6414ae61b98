// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>

// Uniform random numbers r with 0 <= r < 1 for the word draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// One generator for the whole program, seeded once from the system's entropy, so that two
// draws in a row are independent.
class SystemRandom : public RandomSource {
public:
    double next() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator = QRandomGenerator::securelySeeded();
};
