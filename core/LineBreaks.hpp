// Clues and labels written on one line mark their line breaks with "---".
#pragma once

#include <string>

namespace core {

std::string withLineBreaks(const std::string& text);

}  // namespace core
