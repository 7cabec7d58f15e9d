// Sharing a card the game draws up: the front end makes the picture from this description and hands
// it on as it can (a file in the player's pictures folder, the system's share sheet, a download). The
// description is plain data, so every front end draws the same card.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ShareCard {
    std::string title;                 // the heading, and the title of the share sheet
    std::vector<std::string> pattern;  // the picture's grid, one text per row: '#' a dark cell, '.' a light one
    std::vector<std::string> lines;    // lines under the grid, in order
    std::string footer;                // the last line, smaller (the game's name)
    std::string fileStem;              // a file name without folder or extension: letters, digits, '-' only
};

enum class ShareResult {
    Saved,       // written to a file: `where` is its path
    Shared,      // handed to the system's share sheet, which took it
    Downloaded,  // offered as a download: `where` is the file name
    Cancelled,   // the player closed the share sheet
    Failed,      // `reason` says why, for the log
};

struct ShareOutcome {
    ShareResult result = ShareResult::Failed;
    std::string where;
    std::string reason;
};

class Sharer {
public:
    virtual ~Sharer() = default;
    // Draws the card and hands it on. done runs exactly once on the frame thread: at once, or in a
    // later frame when the hand-over takes time (a browser's share sheet); a caller that may be gone
    // by then guards its own state.
    virtual void share(const ShareCard& card, std::function<void(const ShareOutcome&)> done) = 0;
};

}  // namespace engine
