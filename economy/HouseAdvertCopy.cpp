/*
 * Words the video's countdown line, with the singular for exactly 1; 0 takes the plural.
 */
#include "economy/HouseAdvertCopy.hpp"

namespace economy::houseAdvert {

std::string countdown(int secondsLeft) {
    return secondsLeft == 1 ? "Il video finisce tra 1 secondo"
                            : "Il video finisce tra " + std::to_string(secondsLeft) + " secondi";
}

}  // namespace economy::houseAdvert
