// Opening a web address without a browser: the address is remembered.
#pragma once

#include "engine/Services.hpp"
#include "engine/WebAddress.hpp"

#include <string>

namespace headless {

class RecordingWebOpener : public engine::WebOpener {
public:
    explicit RecordingWebOpener(engine::Log* log = nullptr) : log_(log) {}
    bool open(const std::string& url) override {
        if (!engine::isWebAddress(url)) {
            if (log_) log_->warning("refused to open '" + url + "': only http and https addresses are opened");
            return false;
        }
        opened = url;
        return true;
    }
    std::string opened;

private:
    engine::Log* log_;
};

}  // namespace headless
