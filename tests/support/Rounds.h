#pragma once

#include "base/Numbers.h"

#include <cstdlib>
#include <random>

inline int FromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? base::ParseInt(text).value() : usual;
}

/// TESSARA_SEED and TESSARA_ROUNDS, with which a person makes a random round another or a longer one.
inline unsigned SeedOfRound() {
    return FromEnvironment("TESSARA_SEED", 1);
}
inline int LengthOfRound(int usual) {
    return FromEnvironment("TESSARA_ROUNDS", usual);
}

/// The chances of a random round, which its seed decides.
class Dice {
public:
    /// Dice with different numbers fall differently.
    explicit Dice(unsigned number = 0) : random_(SeedOfRound() + (number << 24)) {}

    std::size_t Below(std::size_t count) { return random_() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }
    /// An index, each as likely as its weight.
    std::size_t Weighted(const std::vector<double>& weights) {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_);
    }

private:
    std::mt19937 random_;
};
