/*
 * Reads the scheme up to the first colon in lower case, then checks every byte.
 */
#include "engine/WebAddress.hpp"

#include <cctype>

namespace engine {

bool isWebAddress(const std::string& url) {
    std::string scheme;
    size_t i = 0;
    for (; i < url.size() && url[i] != ':'; ++i) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    if (i == url.size() || (scheme != "http" && scheme != "https")) return false;
    if (url.compare(i, 3, "://") != 0 || url.size() <= i + 3) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters smuggled to the opener
    return true;
}

}  // namespace engine
