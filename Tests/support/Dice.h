#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace brisq::test {

/// Seeded choices that are the same with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    int Word() { return static_cast<int>(m_engine()); }
    int Below(size_t count) { return static_cast<int>(m_engine() % count); }
    double Between(double low, double high) { return low + (high - low) * static_cast<double>(m_engine()) / 0x1p32; }
    bool Chance(double probability) { return Between(0, 1) < probability; }

    auto Pick(const auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }

private:
    std::mt19937 m_engine;
};

} // namespace brisq::test
