// Messages for the player about the device itself (progress that cannot be saved, a file set aside),
// shown over whatever scene runs. Anything may post one; every front end draws what is posted.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct Notice {
    std::string topic;  // who posted it; a topic shows one text at a time
    std::string text;
    // True: shown until the player taps it away. False: shown until its poster withdraws it.
    bool dismissable = false;
};

class Notices {
public:
    // Shows text under topic until withdraw(topic), replacing what the topic showed.
    void show(const std::string& topic, const std::string& text);
    // Shows text under topic until the player dismisses it.
    void tell(const std::string& topic, const std::string& text);
    void withdraw(const std::string& topic);
    // The player tapped the notice away; notices that wait for their poster stay.
    void dismiss(const std::string& topic);

    // Oldest first.
    const std::vector<Notice>& shown() const { return shown_; }
    // Changes whenever what is shown changes, so a front end draws again only then.
    unsigned revision() const { return revision_; }

private:
    void put(const std::string& topic, const std::string& text, bool dismissable);

    std::vector<Notice> shown_;
    unsigned revision_ = 0;
};

}  // namespace engine
