// The window's share card: the pictures folder of the XDG user directories, a PNG of the card's
// pattern in black and white, written under a new safe name each time and never over a file.
#include "platform/sdl/PicturesFolder.hpp"
#include "platform/sdl/PicturesFolderSharer.hpp"
#include "platform/sdl/ShareCardPicture.hpp"
#include "support/TempFolder.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(PicturesFolder, ReadsTheUserDirsFileAsTheXdgToolsDo) {
    struct Case {
        const char* file;
        const char* found;
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Immagini\"\n", "/home/ada/Immagini"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Scrivania\"\n  XDG_PICTURES_DIR=\"/srv/foto\"\n", "/srv/foto"},
        {"XDG_PICTURES_DIR=\"$HOME/Uno\"\nXDG_PICTURES_DIR=\"$HOME/Due\"\n", "/home/ada/Due"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", ""},                   // the home itself: not set
        {"XDG_PICTURES_DIR=\"Immagini\"\n", ""},                // relative: not allowed
        {"XDG_PICTURES_DIR=\"$(rm -rf ~)/x\"\n", ""},           // nothing is run or expanded
        {"XDG_PICTURES_DIR=\"/a/`id`\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME/Immagini\n", ""},            // unterminated
        {"#XDG_PICTURES_DIR=\"$HOME/Immagini\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sdl::picturesDirIn(c.file, "/home/ada"), c.found) << c.file;
}

TEST(PicturesFolder, FileStemsKeepOnlySafeCharacters) {
    EXPECT_EQ(sdl::safeFileStem("incroci-1classica5x5-2027-01-03"), "incroci-1classica5x5-2027-01-03");
    EXPECT_EQ(sdl::safeFileStem("../../etc/passwd"), "etcpasswd");
    EXPECT_EQ(sdl::safeFileStem("/"), "incroci");
    EXPECT_EQ(sdl::safeFileStem("è à"), "incroci");
}

engine::ShareCard card() {
    engine::ShareCard c;
    c.title = "Decollo";
    c.pattern = {"#....", ".....", "....#", ".....", "....."};
    c.lines = {"★★★", "Tempo: 0:15 minuti", "1 lettera rivelata"};
    c.footer = "Incroci";
    c.fileStem = "incroci-1classica5x5-2027-01-03";
    return c;
}

TEST(ShareCard, ThePictureShowsTheGridsBlocksInBlackAndItsWhiteCells) {
    std::string why;
    SDL_Surface* s = sdl::drawShareCard(card(), nullptr, why);
    ASSERT_NE(s, nullptr) << why;
    EXPECT_EQ(s->w, sdl::kShareCardWidth);
    EXPECT_EQ(s->h, sdl::kShareCardHeight);
    // The grid is 540 wide and centred below the title: cells of 108 from x 90.
    auto pixel = [s](int x, int y) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b);
        return (r + g + b) / 3;
    };
    int top = 0;
    for (int y = 100; y < 300 && !top; ++y)
        if (pixel(360, y) < 60) top = y + 4;  // the frame's upper edge
    ASSERT_GT(top, 0);
    EXPECT_LT(pixel(90 + 54, top + 54), 60) << "the block top left is dark";
    EXPECT_GT(pixel(90 + 108 + 54, top + 54), 200) << "its neighbour is white, with no letter in it";
    EXPECT_LT(pixel(90 + 4 * 108 + 54, top + 2 * 108 + 54), 60) << "the block at the end of row 3";
    SDL_FreeSurface(s);
}

TEST(ShareCard, SavedAsAPngUnderANewNameEachTime) {
    testsupport::TempFolder folder;
    const std::string where = folder.file("Immagini");
    sdl::PicturesFolderSharer sharer(nullptr, where);
    std::vector<engine::ShareOutcome> outcomes;
    for (int i = 0; i < 2; ++i) sharer.share(card(), [&](const engine::ShareOutcome& o) { outcomes.push_back(o); });
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].result, engine::ShareResult::Saved) << outcomes[0].reason;
    EXPECT_EQ(outcomes[0].where, where + "/incroci-1classica5x5-2027-01-03.png");
    EXPECT_EQ(outcomes[1].where, where + "/incroci-1classica5x5-2027-01-03-2.png");
    SDL_Surface* png = IMG_Load(outcomes[1].where.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, sdl::kShareCardWidth);
    SDL_FreeSurface(png);

    // A folder that cannot be made: the failure is told, nothing is claimed saved.
    std::ofstream(folder.file("file")) << "x";
    sdl::PicturesFolderSharer broken(nullptr, folder.file("file") + "/sotto");
    engine::ShareOutcome failed;
    broken.share(card(), [&](const engine::ShareOutcome& o) { failed = o; });
    EXPECT_EQ(failed.result, engine::ShareResult::Failed);
    EXPECT_TRUE(failed.where.empty());
    EXPECT_NE(failed.reason.find("PicturesFolderSharer"), std::string::npos) << failed.reason;
}

}  // namespace
