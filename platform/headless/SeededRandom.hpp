// Uniform random integers from a seeded generator, so runs can be repeated.
#pragma once

#include "engine/Services.hpp"

#include <random>

namespace headless {

class SeededRandom : public engine::Random {
public:
    explicit SeededRandom(unsigned seed = std::random_device{}()) : gen_(seed) {}
    int range(int low, int high) override {
        if (high <= low) return low;
        return std::uniform_int_distribution<int>(low, high - 1)(gen_);
    }

private:
    std::mt19937 gen_;
};

}  // namespace headless
