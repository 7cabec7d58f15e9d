// The real window under Xvfb. The windowed game is driven as a player would: taps on a cell and on
// the on-screen keys, one letter from the physical keyboard (a real X key event sent by xdotool), then
// a screenshot of the window whose pixels must show the selection in yellow and the letters in dark
// ink. A click on the opening scene's "Gioca" opens the menu. And the window saves the store when the
// game is hidden, sent away or closed.
#include "app/Session.hpp"
#include "board/Game.hpp"
#include "engine/MemoryStore.hpp"
#include "platform/headless/HeadlessDevices.hpp"
#include "platform/headless/MemoryLog.hpp"
#include "economy/HouseAdvertView.hpp"
#include "platform/common/Viewport.hpp"
#include "platform/common/ZoomView.hpp"
#include "platform/sdl/NoticeView.hpp"
#include "platform/sdl/Window.hpp"
#include "support/TestGame.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::TempDir;
using testing_support::TestGame;

constexpr const char* kInsideX = "INCROCI_TEST_IN_XVFB";

// The game as a child process: a script goes in on its standard input, answers come back a line at a time.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::string& errFile) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            if (FILE* err = std::fopen(errFile.c_str(), "w")) dup2(fileno(err), STDERR_FILENO);
            close(in[1]);
            close(out[0]);
            std::vector<char*> args;
            for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~Child() {
        if (toChild_ >= 0) close(toChild_);
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(fromChild_);
    }

    void send(const std::string& lines) {
        if (write(toChild_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size()))
            throw std::runtime_error("the game stopped reading its script");
    }
    // The next line the game printed; empty when none came within the time.
    std::string line(std::chrono::seconds within = std::chrono::seconds(30)) {
        const auto until = std::chrono::steady_clock::now() + within;
        while (true) {
            if (size_t nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string l = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return l;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return "";
            pollfd p{fromChild_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return "";
            char chunk[512];
            const ssize_t n = read(fromChild_, chunk, sizeof chunk);
            if (n <= 0) return "";
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    // Ends the script and waits for the exit status (-1 when the game had to be killed).
    int finish(std::chrono::seconds within = std::chrono::seconds(30)) {
        close(toChild_);
        toChild_ = -1;
        const auto until = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(20000);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    bool reaped_ = false;
    std::string buffer_;
};

std::string readFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

struct Rgb {
    int r, g, b;
};

Rgb pixel(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

bool yellow(Rgb c) { return c.r > 200 && c.g > 190 && c.b < 90; }
bool ink(Rgb c) { return c.r < 90 && c.g < 90 && c.b < 90; }

// Pixels of a cell's inside (its edge, where grid lines blend in, left out) that pass a test.
double share(SDL_Surface* s, const common::PixelRect& r, bool (*test)(Rgb)) {
    int hits = 0, all = 0;
    for (int y = r.y0 + 2; y < r.y1 - 2; ++y)
        for (int x = r.x0 + 2; x < r.x1 - 2; ++x, ++all)
            if (test(pixel(s, x, y))) ++hits;
    return all ? static_cast<double>(hits) / all : 0;
}

bool have(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Outside an X server, runs the current test again inside a private one (xvfb-run) and checks that
// it passed there; returns false. Inside, returns true: the test body goes on.
bool insideX(const std::string& screen = "1024x1024x24") {
    if (std::getenv(kInsideX)) return true;
    const bool tools = have("xvfb-run") && have("xdotool");
    EXPECT_TRUE(tools) << "xvfb-run and xdotool are needed: run scripts/install-deps";
    if (!tools) return false;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    TempDir dir;
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        ADD_FAILURE() << "cannot find the test program";
        return false;
    }
    const std::string command = std::string(kInsideX) + "=1 xvfb-run -a -s '-screen 0 " + screen + "' '" + self +
                                "' --gtest_filter=" + name + " > " + dir.file("inner.txt") + " 2>&1";
    int status = std::system(command.c_str());
    if (WEXITSTATUS(status) != 0 && readFile(dir.file("inner.txt")).find("Xvfb failed to start") != std::string::npos)
        status = std::system(command.c_str());  // another X server took the display number first
    const std::string inner = readFile(dir.file("inner.txt"));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << inner;
    EXPECT_NE(inner.find("[       OK ] " + name), std::string::npos) << "the test did not run inside the X server:\n"
                                                                       << inner;
    return false;
}

TEST(WindowPlayTest, TapsAndAPhysicalKeyShowInTheWindow) {
    if (!insideX()) return;
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    TempDir dir;
    Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--puzzles", INCROCI_FIXTURE_PUZZLES,
                "--scene", "1classica5x5", "--script", "-"},
               dir.file("stderr.txt"));
    // Row 2 of the test 5x5 has no black cell: select its first cell, type C and I on the screen's keys.
    game.send("frames 3\ntap B1x2\nframes 2\ntap tastoC\nframes 2\ntap tastoI\nframes 2\nscene\n");
    ASSERT_EQ(game.line(), "1classica5x5") << readFile(dir.file("stderr.txt"));

    // O from the physical keyboard: a real key press in the game's window.
    ASSERT_EQ(std::system("xdotool search --sync --onlyvisible --name '^Incroci$' windowfocus --sync key o"), 0);
    game.send("frames 5\nlabel T1x2\nlabel T2x2\nlabel T3x2\nshown C4x2\nshown C5x2\n");
    EXPECT_EQ(game.line(), "C");
    EXPECT_EQ(game.line(), "I");
    EXPECT_EQ(game.line(), "O") << "the physical key did not reach the board";
    EXPECT_EQ(game.line(), "true");
    EXPECT_EQ(game.line(), "true");

    const std::string png = dir.file("window.png");
    game.send("shot " + png + "\nscene\n");
    ASSERT_EQ(game.line(), "1classica5x5") << readFile(dir.file("stderr.txt"));
    EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(png.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(shot) << IMG_GetError();
    const common::Viewport v = common::Viewport::fit(shot->w, shot->h);
    EXPECT_EQ(shot->h, 921);  // the default window: 90% of the 1024 of the screen, portrait 9:16
    EXPECT_EQ(shot->w, 921 * 9 / 16);

    // The same puzzle in this process says where each cell is.
    TestGame layout(false, INCROCI_FIXTURE_PUZZLES);
    layout.start("1classica5x5");
    auto cell = [&](const std::string& pos) { return v.toPixels(layout.object("B" + pos).rect); };

    for (const char* selected : {"4x2", "5x2"})
        EXPECT_GT(share(shot.get(), cell(selected), yellow), 0.9) << selected << " is not highlighted";
    for (const char* typed : {"1x2", "2x2", "3x2"})
        EXPECT_GT(share(shot.get(), cell(typed), ink), 0.04) << typed << " shows no letter";
    EXPECT_EQ(share(shot.get(), cell("2x4"), ink), 0.0) << "an empty cell without a number has ink in it";

    // Nowhere else on the board is yellow.
    const common::PixelRect board = v.toPixels(layout.object("griglia").rect);
    const common::PixelRect a = cell("4x2"), b = cell("5x2");
    int stray = 0;
    for (int y = board.y0; y < board.y1; ++y)
        for (int x = board.x0; x < board.x1; ++x) {
            const bool inSelection = y >= a.y0 - 1 && y <= a.y1 && x >= a.x0 - 1 && x <= b.x1;
            if (!inSelection && yellow(pixel(shot.get(), x, y))) ++stray;
        }
    EXPECT_EQ(stray, 0);
}

// From the opening scene a mouse click on "Gioca", a real X pointer event, reaches the menu.
TEST(WindowPlayTest, GiocaOnTheOpeningSceneOpensTheMenu) {
    if (!insideX()) return;
    TempDir dir;
    Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--script", "-"},
               dir.file("stderr.txt"));
    // The name panel covers the opening scene for its first three seconds.
    game.send("frames 200\nscene\n");
    ASSERT_EQ(game.line(), "Avvio") << readFile(dir.file("stderr.txt"));

    TestGame layout(false);
    layout.start("Avvio");
    const common::Viewport v = common::Viewport::fit(921 * 9 / 16, 921);
    const common::PixelRect gioca = v.toPixels(layout.object("gioca").rect);
    const std::string click = "xdotool search --sync --onlyvisible --name '^Incroci$' windowfocus --sync mousemove --window %1 " +
                              std::to_string((gioca.x0 + gioca.x1) / 2) + " " + std::to_string((gioca.y0 + gioca.y1) / 2) +
                              " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0);
    game.send("frames 5\nscene\nshown tutorialGO1\nlabel numeroStelle\n");
    EXPECT_EQ(game.line(), "Menu") << readFile(dir.file("stderr.txt"));
    EXPECT_EQ(game.line(), "true") << "a new player meets the tutorial first";
    EXPECT_EQ(game.line(), "30");
    EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));
}

// A corrupt store was moved aside: the window shows the card saying so over the opening scene, no
// click reaches the game beneath it, and "Ho capito" takes it away.
TEST(WindowPlayTest, TheNoticeOfAStoreSetAsideCoversTheGameUntilHoCapito) {
    if (!insideX()) return;
    TempDir dir;
    testsupport::writeBytes(dir.file("incroci.db"), std::string("SQLite format 3", 16) + std::string(8000, 'x'));
    Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--script", "-"},
               dir.file("stderr.txt"));
    game.send("frames 200\nnotices\n");
    EXPECT_EQ(game.line().rfind("L'archivio dei progressi era danneggiato", 0), 0u) << readFile(dir.file("stderr.txt"));

    TestGame layout(false);
    layout.start("Avvio");
    const common::Viewport v = common::Viewport::fit(921 * 9 / 16, 921);
    auto click = [&](const engine::Rect& r) {
        const common::PixelRect p = v.toPixels(r);
        const std::string command =
            "xdotool search --sync --onlyvisible --name '^Incroci$' windowfocus --sync mousemove --window %1 " +
            std::to_string((p.x0 + p.x1) / 2) + " " + std::to_string((p.y0 + p.y1) / 2) + " click 1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    };
    click(layout.object("gioca").rect);
    game.send("frames 5\nscene\n");
    EXPECT_EQ(game.line(), "Avvio") << "a click reached the game under the notice";
    sdl::NoticeView view;
    click(view.layer().find(sdl::NoticeView::kOk)->rect);
    game.send("frames 5\nnotices\n");
    EXPECT_EQ(game.line(), "");
    click(layout.object("gioca").rect);
    game.send("frames 5\nscene\n");
    EXPECT_EQ(game.line(), "Menu");
    EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));
}

// Red bought for the crossword's ground in the menu's Colori panel shows behind the grid of a puzzle.
TEST(WindowPlayTest, AColourBoughtInTheMenuPaintsTheGroundBehindTheGrid) {
    if (!insideX()) return;
    TempDir dir;
    Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--puzzles", INCROCI_FIXTURE_PUZZLES,
                "--scene", "Menu", "--script", "-"},
               dir.file("stderr.txt"));
    game.send("set int tutorial 0\nset int stelle 40\nframe\ncall Menu.ApriPersonalizzazione\nframes 2\n"
              "tap schedaCruciverba\nframe\ntap campione13\nframe\ntap sceltaColore\nframe\ntap confermaColoreSi\n"
              "frame\nget text coloreSfondoCruciverba\nget int stelle\nstart 1classica5x5\nframes 3\n");
    EXPECT_EQ(game.line(), "red") << readFile(dir.file("stderr.txt"));
    EXPECT_EQ(game.line(), "20");
    const std::string png = dir.file("window.png");
    game.send("shot " + png + "\nscene\n");
    ASSERT_EQ(game.line(), "1classica5x5") << readFile(dir.file("stderr.txt"));
    EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(png.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(shot) << IMG_GetError();
    const common::Viewport v = common::Viewport::fit(shot->w, shot->h);
    // The margin left of the grid, and the strip between the grid and the clue line.
    for (const common::PixelRect& r : {v.toPixels({0, 300, 5, 400}), v.toPixels({100, 853, 500, 2})}) {
        const Rgb c = pixel(shot.get(), (r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
        EXPECT_NEAR(c.r, 218, 3);
        EXPECT_NEAR(c.g, 70, 3);
        EXPECT_NEAR(c.b, 32, 3);
    }
}

// The first page of the travel map in the window: its picture, and the badge of a stop still to do.
TEST(WindowPlayTest, TheFirstPageOfTheMapShowsItsPictureAndBadges) {
    if (!insideX()) return;
    TempDir dir;
    Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--scene", "Avventura", "--script", "-"},
               dir.file("stderr.txt"));
    const std::string png = dir.file("window.png");
    game.send("set int intro 1\nset int mappaincorso 1\nset text livello1-1 1\nset text livello1-2 0\nstart Avventura\n"
              "frames 3\nshot " + png + "\nshown mappa1\n");
    ASSERT_EQ(game.line(), "true") << readFile(dir.file("stderr.txt"));
    EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(png.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(shot) << IMG_GetError();
    const common::Viewport v = common::Viewport::fit(shot->w, shot->h);
    TestGame layout(false);
    layout.store().setInt("mappaincorso", 1);
    layout.start("Avventura");
    auto centre = [&](const std::string& name) {
        const common::PixelRect r = v.toPixels(layout.object(name).rect);
        return pixel(shot.get(), (r.x0 + r.x1) / 2, r.y0 + 8);
    };
    const Rgb sky = centre("sfondoCruciverba");  // the top of the picture: the sky
    EXPECT_NEAR(sky.r, 0x9f, 4);
    EXPECT_NEAR(sky.g, 0xd3, 4);
    EXPECT_NEAR(sky.b, 0xf0, 4);
    const Rgb tinted = centre("iconaLivello2");
    EXPECT_NEAR(tinted.r, 109, 4);
    EXPECT_NEAR(tinted.g, 76, 4);
    EXPECT_NEAR(tinted.b, 76, 4);
    const Rgb done = centre("iconaLivello1");
    EXPECT_NEAR(done.b, 0.78 * 255, 6) << "a stop done keeps its own colour";
}

// A store that counts the times it was made durable for a pause or a quit.
class CountingStore : public engine::MemoryStore {
public:
    void checkpoint() override { ++checkpoints; }
    int checkpoints = 0;
};

// Scenes of one plain background object.
class PlainScenes : public engine::SceneSource {
public:
    std::unique_ptr<engine::Scene> load(const std::string& name, engine::Services& services) override {
        auto scene = std::make_unique<engine::Scene>(name, services);
        engine::Object& root = scene->addObject("sfondo", nullptr);
        root.rect = {0, 0, 720, 1280};
        root.image.emplace();
        return scene;
    }
};

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(WindowPlayTest, TheStoreIsSavedWhenTheGameIsHiddenSentAwayOrClosed) {
    if (!insideX()) return;
    CountingStore store;
    headless::MemoryLog log;
    engine::Services services;
    services.store = &store;
    services.log = &log;
    PlainScenes scenes;
    engine::Engine engine(services, scenes);
    std::string why;
    ASSERT_TRUE(engine.start("prova", why)) << why;
    sdl::Window window(engine, log);
    ASSERT_TRUE(window.open({}, why)) << why;
    ASSERT_TRUE(window.step(1.0f / 60));
    store.checkpoints = 0;  // whatever opening the window did

    struct Case {
        SDL_Event event;
        const char* what;
    } cases[] = {{windowEvent(SDL_WINDOWEVENT_MINIMIZED), "minimised"},
                 {windowEvent(SDL_WINDOWEVENT_HIDDEN), "hidden"},
                 {SDL_Event{SDL_APP_WILLENTERBACKGROUND}, "sent to the background"}};
    for (auto& c : cases) {
        const int before = store.checkpoints;
        SDL_PushEvent(&c.event);
        EXPECT_TRUE(window.step(1.0f / 60)) << c.what;
        EXPECT_EQ(store.checkpoints, before + 1) << c.what;
    }
    SDL_Event quit{SDL_QUIT};
    const int before = store.checkpoints;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.step(1.0f / 60)) << "the window did not close";
    EXPECT_EQ(store.checkpoints, before + 1);
    EXPECT_TRUE(window.closed());
}

// Hidden, minimised or sent away, the window tells the board, which pauses itself: the pause panel
// is there when the game comes back, and the clock stood still meanwhile.
TEST(WindowPlayTest, TheBoardPausesItselfWhenTheWindowGoesOutOfSight) {
    if (!insideX()) return;
    const Uint8 events[] = {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN};
    for (Uint8 what : events) {
        CountingStore store;
        store.setText("modalita", "classica");
        store.setText("dimensioneGriglia", "5x5");
        headless::MemoryLog log;
        headless::HeadlessDevices devices{nullptr, 7};
        engine::Services services = devices.services(&store, false);
        app::Session session(services, INCROCI_DATA_DIR, INCROCI_FIXTURE_PUZZLES);
        engine::Engine& engine = session.engine();
        std::string why;
        ASSERT_TRUE(engine.start("1classica5x5", why)) << why;
        sdl::Window window(engine, log);
        ASSERT_TRUE(window.open({}, why)) << why;
        ASSERT_TRUE(window.step(1.0f / 60));
        engine::Object* pausa = engine.scene()->find("pausa");
        ASSERT_NE(pausa, nullptr);
        EXPECT_FALSE(pausa->shown());
        SDL_Event e = windowEvent(what);
        SDL_PushEvent(&e);
        ASSERT_TRUE(window.step(1.0f / 60));
        EXPECT_TRUE(pausa->shown()) << int(what);
        const int seconds = store.getInt("tempo1classica5x5");
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(window.step(1.0f));
        EXPECT_EQ(store.getInt("tempo1classica5x5"), seconds) << "paused: the clock stands still";
    }
}

bool near(Rgb c, Rgb want) { return std::abs(c.r - want.r) < 12 && std::abs(c.g - want.g) < 12 && std::abs(c.b - want.b) < 12; }

// The house adverts' service is ready after about a second of real time, and frames the window does
// not draw go fast: send `step` (ending in a query of AdsButton) until the video button is tappable.
std::string waitForTheVideoButton(Child& game, const std::string& step) {
    std::string tappable;
    for (int i = 0; i < 250 && tappable != "true"; ++i) {
        game.send(step);
        tappable = game.line();
        if (tappable != "true") usleep(20000);
    }
    return tappable;
}

// The house adverts in the real window: the video button turns tappable once the service has
// started, a tap covers the scene with the video, its countdown runs out and pays 2 stars; a real
// click on "Salta" ends the next video unpaid; the banner lies at the bottom centre.
TEST(WindowPlayTest, AHouseVideoWatchedToTheEndPaysTwoStarsAndSaltaEndsOneUnpaid) {
    if (!insideX()) return;
    TempDir dir;
    Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--data",
                INCROCI_SOURCE_DIR "/tests/fixtures/adverts", "--scene", "Vetrina", "--script", "-"},
               dir.file("stderr.txt"));
    ASSERT_EQ(waitForTheVideoButton(game, "frames 5\ntappable AdsButton\n"), "true") << readFile(dir.file("stderr.txt"));
    const std::string video = dir.file("video.png"), banner = dir.file("banner.png");
    game.send("frames 40\nshot " + banner + "\nget int stelle\n");
    EXPECT_EQ(game.line(), "30");
    game.send("tap AdsButton\nframes 60\nshot " + video + "\nframes 280\nget int stelle\n");
    EXPECT_EQ(game.line(), "32") << "the countdown ran out: the video was watched to the end";

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> b(IMG_Load(banner.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(b) << IMG_GetError();
    const common::Viewport view = common::Viewport::fit(b->w, b->h);  // the window's size, in pixels

    game.send("tap AdsButton\nframes 30\nscene\n");
    ASSERT_EQ(game.line(), "Vetrina");
    const economy::HouseAdvertView house;
    const engine::Rect salta = house.layer().find(economy::HouseAdvertView::kSkip)->rect;
    const common::PixelRect at = view.toPixels({salta.x + salta.w / 2, salta.y + salta.h / 2, 1, 1});
    const std::string click = "xdotool search --sync --onlyvisible --name '^Incroci$' mousemove --window %1 " +
                              std::to_string(at.x0) + " " + std::to_string(at.y0) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0);
    game.send("frames 20\nget int stelle\nframes 330\nget int stelle\ntappable AdsButton\n");
    EXPECT_EQ(game.line(), "32");
    EXPECT_EQ(game.line(), "32") << "the click on Salta did not end the video";
    EXPECT_EQ(game.line(), "true");
    EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> v(IMG_Load(video.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(v) << IMG_GetError();
    auto colourAt = [&](SDL_Surface* s, float x, float y) {
        const common::PixelRect r = view.toPixels({x, y, 1, 1});
        return pixel(s, r.x0, r.y0);
    };
    auto rgb = [](const engine::Colour& c) {
        return Rgb{int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
    };
    const Rgb ground = rgb(house.layer().find("video")->colour), strip = rgb(house.layer().find("banner")->colour);
    for (float y : {20.0f, 640.0f, 1250.0f})
        EXPECT_TRUE(near(colourAt(v.get(), 20, y), ground)) << "the video covers y " << y;
    EXPECT_TRUE(near(colourAt(b.get(), 60, 1200), strip)) << "the banner at the bottom centre";
    EXPECT_FALSE(near(colourAt(b.get(), 20, 1200), strip)) << "the banner is narrower than the screen";
}

// The house video pays even when the player went on to another scene while it played: the run's
// video reward listens to the window's own service, not to the headless one it replaced.
TEST(WindowPlayTest, AHouseVideoLeftBehindByItsScenePaysWhenItEnds) {
    if (!insideX()) return;
    TempDir dir;
    Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--data",
                INCROCI_SOURCE_DIR "/tests/fixtures/adverts", "--scene", "Vetrina", "--script", "-"},
               dir.file("stderr.txt"));
    ASSERT_EQ(waitForTheVideoButton(game, "frames 5\ntappable AdsButton\n"), "true") << readFile(dir.file("stderr.txt"));
    game.send("tap AdsButton\nframes 10\nstart Altrove\nframes 400\nscene\nget int stelle\n");
    EXPECT_EQ(game.line(), "Altrove");
    EXPECT_EQ(game.line(), "32") << "the video ran out after its scene was left";
    EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));
}

// The same in the game's own menu: its video button, the house video over the menu, the stars paid.
TEST(WindowPlayTest, TheMenusVideoButtonPaysTwoStarsOnceTheHouseVideoEnds) {
    if (!insideX()) return;
    TempDir dir;
    Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--scene", "Menu", "--script", "-"},
               dir.file("stderr.txt"));
    game.send("set int tutorial 0\nset text posizioneMenu MenuPrincipale\nget int stelle\n");
    ASSERT_EQ(game.line(), "30") << readFile(dir.file("stderr.txt"));
    // The menu looks at the service when it starts: come back to it until a video is ready (in the
    // game the opening scene's three seconds are time enough).
    ASSERT_EQ(waitForTheVideoButton(game, "start Menu\nframes 5\ntappable AdsButton\n"), "true") << readFile(dir.file("stderr.txt"));
    game.send("tap AdsButton\nframes 150\nget int stelle\nframes 180\nget int stelle\n");
    EXPECT_EQ(game.line(), "30") << "paid before the countdown ran out";
    EXPECT_EQ(game.line(), "32");
    EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));
}

}  // namespace

// A phone, a landscape window and a tablet: the board fills each (bars at most 5% of the window), a
// real click lands on the cell under the pointer, and the clue numbers and cells are measured.
TEST(WindowPlayTest, EveryWindowShapeFillsTheWindowAndTakesTaps) {
    if (!insideX("1600x1700x24")) return;
    const struct { int w, h; const char* shape; } windows[] = {{450, 800, ""}, {1080, 700, "orizzontale"}, {1200, 1600, "tablet"}};
    for (const auto& win : windows) {
        SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
        TempDir dir;
        const std::string size = std::to_string(win.w) + "x" + std::to_string(win.h);
        setenv("INCROCI_WINDOW", size.c_str(), 1);
        Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--puzzles", INCROCI_FIXTURE_PUZZLES,
                    "--scene", "2classica15x15", "--script", "-"},
                   dir.file("stderr.txt"));
        unsetenv("INCROCI_WINDOW");
        game.send("frames 3\nscene\n");
        ASSERT_EQ(game.line(), "2classica15x15") << readFile(dir.file("stderr.txt"));

        // The same board in this process, laid out for the window's shape, says where each cell is.
        TestGame layout(false, INCROCI_FIXTURE_PUZZLES);
        layout.store().setText("modalita", "classica");
        layout.store().setText("dimensioneGriglia", "15x15");
        layout.start("2classica15x15");
        engine::Scene& scene = layout.scene();
        scene.shapes().fit(scene, static_cast<float>(win.w) / win.h);
        EXPECT_EQ(scene.shapes().current(), win.shape);
        const common::Viewport v = common::Viewport::fit(win.w, win.h, scene.shapes().width(), scene.shapes().height());
        EXPECT_LE(v.barShare(), 0.05);
        const common::PixelRect target = v.toPixels(layout.object("B7x9").rect);
        const std::string click = "xdotool search --sync --onlyvisible --name '^Incroci$' windowfocus --sync mousemove --window %1 " +
                                  std::to_string((target.x0 + target.x1) / 2) + " " + std::to_string((target.y0 + target.y1) / 2) +
                                  " click 1";
        ASSERT_EQ(std::system(click.c_str()), 0);
        const std::string png = dir.file("window.png");
        game.send("frames 5\nshown C7x9\nshot " + png + "\nscene\n");
        EXPECT_EQ(game.line(), "true") << "the click did not select the cell under the pointer";
        ASSERT_EQ(game.line(), "2classica15x15") << readFile(dir.file("stderr.txt"));
        EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));

        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(png.c_str()), SDL_FreeSurface);
        ASSERT_TRUE(shot) << IMG_GetError();
        ASSERT_EQ(shot->w, win.w);
        ASSERT_EQ(shot->h, win.h);
        EXPECT_GT(share(shot.get(), target, yellow), 0.9) << "the clicked cell is not highlighted";
        // The window's pixels outside the scene are the bars; count them.
        const common::PixelRect area = v.sceneArea();
        long bars = 0;
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x)
                if (x < area.x0 || x >= area.x1 || y < area.y0 || y >= area.y1) ++bars;
        EXPECT_LE(static_cast<double>(bars) / (shot->w * shot->h), 0.05);
        const float cellPixels = layout.object("B7x9").rect.w * v.scale;
        const float numberPixels = layout.object("N1x1").label->fontSize * v.scale;
        std::printf("window %s: shape '%s', bars %.1f%%, 15x15 cell %.1f px, clue number %.1f px\n", size.c_str(),
                    win.shape, 100.0 * bars / (shot->w * shot->h), cellPixels, numberPixels);
    }
}

namespace {

// The yellow run through a pixel, left to right: the selected cell's width on the screen.
int yellowRun(SDL_Surface* s, int x, int y) {
    if (!yellow(pixel(s, x, y))) return 0;
    int x0 = x, x1 = x;
    while (x0 > 0 && yellow(pixel(s, x0 - 1, y))) --x0;
    while (x1 + 1 < s->w && yellow(pixel(s, x1 + 1, y))) ++x1;
    return x1 - x0 + 1;
}

}  // namespace

// A phone-sized window: a double click on a 15x15 cell zooms the grid to cells a finger can take, a
// click then lands on the cell under the pointer, and another double click zooms back.
TEST(WindowPlayTest, ADoubleTapZoomsTheBigGridInAPhoneWindow) {
    if (!insideX("1600x1700x24")) return;
    TempDir dir;
    setenv("INCROCI_WINDOW", "450x800", 1);
    Child game({INCROCI_BINARY_DIR "/incroci", "--store", dir.file("incroci.db"), "--puzzles", INCROCI_FIXTURE_PUZZLES,
                "--scene", "2classica15x15", "--script", "-"},
               dir.file("stderr.txt"));
    unsetenv("INCROCI_WINDOW");
    game.send("frames 3\nscene\n");
    ASSERT_EQ(game.line(), "2classica15x15") << readFile(dir.file("stderr.txt"));

    // The same board here says where the cells are, and the zoom's own maths where they go.
    TestGame layout(false, INCROCI_FIXTURE_PUZZLES);
    layout.store().setText("modalita", "classica");
    layout.store().setText("dimensioneGriglia", "15x15");
    layout.start("2classica15x15");
    const common::Viewport v = common::Viewport::fit(450, 800);
    common::ZoomView zoom;
    zoom.follow(layout.scene(), v);
    ASSERT_TRUE(zoom.available());
    const engine::Rect& cell = layout.object("B7x9").rect;
    float cx = 0, cy = 0;
    zoom.pixelOf(cell.x + cell.w / 2, cell.y + cell.h / 2, cx, cy);
    const int x = static_cast<int>(cx), y = static_cast<int>(cy);
    auto click = [&](int px, int py, int times) {
        const std::string c = "xdotool search --sync --onlyvisible --name '^Incroci$' windowfocus --sync mousemove --window %1 " +
                              std::to_string(px) + " " + std::to_string(py) + " click --repeat " + std::to_string(times) +
                              " --delay 120 1";
        ASSERT_EQ(std::system(c.c_str()), 0);
    };
    auto shotRun = [&](const std::string& name, int px, int py) {
        const std::string png = dir.file(name);
        game.send("frames 5\nshot " + png + "\nscene\n");
        EXPECT_EQ(game.line(), "2classica15x15");
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(png.c_str()), SDL_FreeSurface);
        return shot ? yellowRun(shot.get(), px, py) : -1;
    };

    const int before = shotRun("before.png", x, y);
    click(x, y, 2);
    game.send("frames 5\nshown C7x9\n");
    EXPECT_EQ(game.line(), "true") << "the first click of the double click did not select the cell";
    const int zoomed = shotRun("zoomed.png", x, y);
    EXPECT_EQ(before, 0) << "a cell was selected before any click";
    EXPECT_GE(zoomed, 44) << "after a double click the cell is " << zoomed << " px wide";
    std::printf("450x800, 15x15: the cell %.1f px, after a double click %d px on the screen\n", cell.w * v.scale, zoomed);

    // A single click, half a second later, on a neighbour at its zoomed place selects that neighbour.
    zoom.zoomAt(zoom.doubleTapZoom(), cx, cy);
    const auto& nere = layout.behaviour<board::Game>().caselleNere;
    const std::string next = std::find(nere.begin(), nere.end(), "8x9") == nere.end() ? "8x9" : "7x10";
    const engine::Rect& n = layout.object("B" + next).rect;
    float nx = 0, ny = 0;
    zoom.pixelOf(n.x + n.w / 2, n.y + n.h / 2, nx, ny);
    usleep(500000);
    click(static_cast<int>(nx), static_cast<int>(ny), 1);
    game.send("frames 5\nshown C" + next + "\n");
    EXPECT_EQ(game.line(), "true") << "the click at the zoomed place of " << next << " did not select it";
    EXPECT_GE(shotRun("next.png", static_cast<int>(nx), static_cast<int>(ny)), 44);

    // Another double click, and the whole grid is back.
    usleep(500000);
    click(static_cast<int>(nx), static_cast<int>(ny), 2);
    const common::PixelRect whole = v.toPixels(n);
    const int back = shotRun("back.png", (whole.x0 + whole.x1) / 2, (whole.y0 + whole.y1) / 2);
    EXPECT_GT(back, 0);
    EXPECT_LT(back, 32) << "a second double click did not zoom back";
    EXPECT_EQ(game.finish(), 0) << readFile(dir.file("stderr.txt"));
}
