// Which addresses the game may hand to a browser: http and https only.
#pragma once

#include <string>

namespace engine {

bool isWebAddress(const std::string& url);

}  // namespace engine
