/*
 * Turns a share card into a PNG, writes it to a folder and reports the path or the reason for
 * failing. In share() the steps pass one error string along, and the file is written if it is
 * still empty. The callback runs once, before share() returns.
 */
#include "platform/sdl/PicturesFolderSharer.hpp"

#include "engine/Services.hpp"
#include "platform/sdl/PicturesFolder.hpp"
#include "platform/sdl/ShareCardPicture.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace sdl {

// Dropping '/' and '.' keeps the name inside the folder: "../a b" becomes "ab". The cut at 100
// leaves room for a number and the extension.
std::string safeFileStem(const std::string& stem) {
    std::string out;
    for (char c : stem)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') out += c;
    return out.empty() ? "incroci" : out.substr(0, 100);
}

namespace {

// Writes the bytes to a file that did not exist (O_EXCL), trying stem.png, stem-2.png, ...
bool writeNew(const std::string& folder, const std::string& stem, const std::vector<unsigned char>& bytes,
              std::string& path, std::string& error) {
    for (int n = 1; n < 1000; ++n) {
        path = folder + "/" + stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
        // O_EXCL makes the check and the creation one step, so two programs saving at once cannot
        // take the same name.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = "cannot create " + path + ": " + std::strerror(errno);
            return false;
        }
        size_t done = 0;
        while (done < bytes.size()) {
            // A write may take fewer bytes than it was given, so the loop goes on from done.
            const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                error = "cannot write " + path + ": " + std::strerror(errno);
                ::close(fd);
                ::unlink(path.c_str());
                return false;
            }
            done += static_cast<size_t>(w);
        }
        // Some file systems report a failed write as late as close, so this too removes the file.
        if (::close(fd) != 0) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            ::unlink(path.c_str());
            return false;
        }
        return true;
    }
    error = "too many cards named " + stem + " in " + folder;
    return false;
}

}  // namespace

void PicturesFolderSharer::share(const engine::ShareCard& card, std::function<void(const engine::ShareOutcome&)> done) {
    engine::ShareOutcome outcome;
    const std::string folder = folder_.empty() ? picturesFolder() : folder_;
    std::string error;
    std::vector<unsigned char> png = shareCardPng(card, log_, error);
    // With an error code it does not throw, and a folder that already exists is no error.
    std::error_code ec;
    if (folder.empty()) error = "no pictures folder: HOME is not set";
    else if (!png.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) error = "cannot make the pictures folder " + folder + ": " + ec.message();
    if (error.empty() && writeNew(folder, safeFileStem(card.fileStem), png, outcome.where, error)) {
        outcome.result = engine::ShareResult::Saved;
    } else {
        outcome.result = engine::ShareResult::Failed;
        outcome.reason = "platform/sdl/PicturesFolderSharer: " + error;
        // writeNew() leaves the last path it tried here, which must not be told as a saved file.
        outcome.where.clear();
    }
    done(outcome);
}

}  // namespace sdl
