/*
 * Binds the window, sound, web opening and sharing into one front end, and offers a separate path
 * that renders a scene to a picture file. open() comes first: it makes the services that audio(),
 * web() and sharer() hand out, and gives the window hooks that call back into them. From then on
 * step() or run() passes control to the window, which drives the engine. The camera keeps its own
 * canvas, made at the first shot and used again for later ones.
 */
#include "platform/sdl/SdlFrontEnd.hpp"

#include "platform/sdl/BrowserPage.hpp"
#include "platform/sdl/BrowserSharer.hpp"
#include "platform/sdl/EarlyVideo.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/NoticeView.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "platform/sdl/PicturesFolderSharer.hpp"
#include "platform/sdl/QuitSignals.hpp"
#include "platform/sdl/WebOpener.hpp"
#include "platform/sdl/Window.hpp"

namespace sdl {

namespace {

class SdlFrontEnd final : public common::FrontEnd {
public:
    SdlFrontEnd(engine::Engine& engine, engine::Log& log) : engine_(engine), log_(log), window_(engine, log) {}
    // The sound device may still be looked for on its own thread: that ends before the window shuts SDL down.
    ~SdlFrontEnd() override { settle(); }

    // Until this runs audio(), web() and sharer() return null. A window that fails to open leaves
    // the services in place.
    bool open(const common::FrontEndOptions& options, std::string& error) override {
        speakers_ = std::make_unique<MixerAudio>(options.dataDir + "/audio", &log_);
        browser_ = std::make_unique<BrowserOpener>(&log_);
        WindowOptions look;
        if (isBrowserPage()) {
            pageSharer_ = std::make_unique<BrowserSharer>(&log_);
            // The window calls this in each step, after the events and before the engine's frame.
            look.beforeEachFrame = [this] { pageSharer_->deliver(); };
        } else {
            pictures_ = std::make_unique<PicturesFolderSharer>(&log_);
        }
        look.dataDir = options.dataDir;
        // Called once, after the first step that presents; run(true) drops it, so start-up timing
        // leaves the sound device out.
        look.afterFirstFrame = [this] { speakers_->openInBackground(); };  // no frame waits for the sound device
        look.frameLog = options.frameLog;
        look.keyLog = options.keyLog;
        storePath_ = options.storePath;
        // A width or height of zero or less lets the window choose: on a wide screen with 1000
        // usable rows it becomes 506 by 900.
        look.width = options.width;
        look.height = options.height;
        pageSize(look.width, look.height);  // a browser page fills its window
        return window_.open(look, error);
    }
    engine::Audio* audio() override { return speakers_.get(); }
    engine::WebOpener* web() override { return browser_.get(); }
    engine::Sharer* sharer() override {
        // open() makes just one of the two. The cast gives both branches a common type, since the
        // sharers are different classes.
        return pageSharer_ ? static_cast<engine::Sharer*>(pageSharer_.get()) : pictures_.get();
    }
    void setOverlay(common::Overlay* overlay) override { window_.setOverlay(overlay); }
    bool step(double dt) override { return window_.step(dt); }
    void run(bool firstFrameOnly) override {
        // On a page firstFrameOnly has no effect.
        if (isBrowserPage()) runPage(window_, engine_, storePath_);  // does not return
        else window_.run(firstFrameOnly);
    }
    bool shot(const std::string& file, std::string& error) override { return window_.shot(file, error); }
    void settle() override {
        // The destructor comes here too, even when open() never ran and there are no speakers.
        if (speakers_) speakers_->settle();
    }

private:
    engine::Engine& engine_;
    engine::Log& log_;
    // Declared before the window, so they outlive it: the window shuts SDL down.
    std::unique_ptr<MixerAudio> speakers_;
    std::unique_ptr<BrowserOpener> browser_;
    std::unique_ptr<PicturesFolderSharer> pictures_;
    std::unique_ptr<BrowserSharer> pageSharer_;
    Window window_;
    std::string storePath_;
};

class OffscreenCamera final : public common::Camera {
public:
    OffscreenCamera(std::string dataDir, engine::Log& log) : dataDir_(std::move(dataDir)), log_(log) {}
    bool shot(const engine::Scene& scene, unsigned generation, const engine::Notices* notices,
              const std::string& file, std::string& error) override {
        if (!canvas_) canvas_ = std::make_unique<OffscreenCanvas>(dataDir_, &log_);
        // Asked at every shot, so a canvas that cannot be used reports its reason each time.
        if (!canvas_->ready(error)) return false;
        canvas_->draw(scene, generation);
        // Notices go on after the scene, so they lie over it; null leaves them out.
        if (notices) {
            noticeView_.update(*notices);
            canvas_->drawOver(noticeView_.layer());
        }
        return canvas_->save(file, error);
    }

private:
    std::string dataDir_;
    engine::Log& log_;
    std::unique_ptr<OffscreenCanvas> canvas_;
    NoticeView noticeView_;
};

}  // namespace

// The shared pointer remembers the real type behind void, so the right destructor runs when the
// last holder lets go.
std::shared_ptr<void> startVideoEarly() { return std::make_shared<EarlyVideo>(); }

std::shared_ptr<void> catchQuitSignals() {
#ifdef __EMSCRIPTEN__
    return nullptr;  // a page has no signals and no threads
#else
    return std::make_shared<QuitSignals>();
#endif
}

std::unique_ptr<common::FrontEnd> makeFrontEnd(engine::Engine& engine, engine::Log& log) {
    return std::make_unique<SdlFrontEnd>(engine, log);
}

std::unique_ptr<common::Camera> makeCamera(const std::string& dataDir, engine::Log& log) {
    return std::make_unique<OffscreenCamera>(dataDir, log);
}

}  // namespace sdl
