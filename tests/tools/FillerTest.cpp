/*
 * Tests the grid filler both as a library and through the fill-grid program. Word sources are
 * loaded into a lexicon, an index is built from it, and the fill takes the index, a pattern and
 * options and returns a status, a message, the grid and its words. Tests on the shipped patterns
 * share one loaded dictionary, while the others use a handful of words so that the outcome can be
 * worked out by hand. The program is judged by its output and exit status: 0 for a fill, 1 for a
 * proof that none exists, 2 for bad input, 3 for a spent budget.
 */
#include "core/Ipuz.hpp"
#include "tools/filler/Filler.hpp"
#include "tools/filler/WordSources.hpp"
#include "tools/words/Words.hpp"
#include "tools/ToolTesting.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>

namespace {

using filler::FillResult;
using tooltesting::Scratch;

// Ends with a slash, so a file name can be appended directly.
const std::string kPatterns = INCROCI_SOURCE_DIR "/tools/patterns/";

// The words fill-grid uses, loaded once for all the tests here.
class FillerTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        filler::WordSources sources;
        sources.dictionary = words::kDefaultDictionary;
        sources.prefer.push_back(INCROCI_COMMON_WORDS);
        words_ = std::make_unique<filler::LoadedWords>(filler::loadWords(sources));
        // The index is built from the loaded lexicon, so the words have to be in place first.
        index_ = std::make_unique<filler::Index>(words_->lexicon);
    }
    static void TearDownTestSuite() {
        // Released in the reverse order of loading, so the index never outlives the lexicon it was
        // built from.
        index_.reset();
        words_.reset();
    }

    static filler::FillOptions options(std::uint64_t seed) {
        filler::FillOptions o;
        o.seed = seed;
        o.seconds = 120;       // a safety net only: the node limit ends a run that goes wrong
        // Unlike the seconds, a count of nodes does not depend on how fast the machine is.
        o.nodeLimit = 2000000;
        return o;
    }

    // A filled grid's properties: every slot holds a listed word that reads off the grid (so
    // crossings agree), no word twice, blocks untouched.
    static void expectGoodFill(const filler::Pattern& p, const FillResult& r) {
        // A failed ASSERT leaves only this helper, not the test that called it, so a caller's loop
        // goes on with the next pattern or seed.
        ASSERT_EQ(r.status, FillResult::Status::Filled) << r.message;
        // The loop below uses one index for both lists, so they must be equally long.
        ASSERT_EQ(r.words.size(), r.slots.size());
        std::set<std::string> seen;
        for (std::size_t s = 0; s < r.slots.size(); ++s) {
            const filler::Slot& slot = r.slots[s];
            const std::string& w = r.words[s];
            ASSERT_EQ(static_cast<int>(w.size()), slot.length);
            EXPECT_TRUE(words_->lexicon.contains(w)) << w;
            std::string read;
            // A slot's cells are positions in the grid string. Reading them back shows that a
            // crossing cell holds one letter that suits both of its words.
            for (int cell : slot.cells) read += r.grid[cell];
            EXPECT_EQ(read, w) << "slot " << slot.number << (slot.across ? " across" : " down");
            // insert() reports false when the word is already in the set, which is how a repeat is
            // noticed.
            EXPECT_TRUE(seen.insert(w).second) << w << " used twice";
        }
        // Compared both ways: a block may neither vanish nor appear where the pattern is white.
        for (int i = 0; i < p.width * p.height; ++i) EXPECT_EQ(r.grid[i] == '#', static_cast<bool>(p.black[i]));
    }

    static std::unique_ptr<filler::LoadedWords> words_;
    static std::unique_ptr<filler::Index> index_;
};

// Static data members that are not inline need one definition outside the class.
std::unique_ptr<filler::LoadedWords> FillerTest::words_;
std::unique_ptr<filler::Index> FillerTest::index_;

TEST_F(FillerTest, FillsTheShippedPatternsWithListedWords) {
    for (const char* name : {"5x5-a.txt", "5x5-b.txt", "10x10-a.txt", "10x10-b.txt", "15x15-a.txt"}) {
        // Adds the pattern's name to failures reported from inside the helper, which does not know
        // it.
        SCOPED_TRACE(name);
        const filler::Pattern p = filler::loadPattern(kPatterns + name);
        for (std::uint64_t seed : {1u, 2u}) expectGoodFill(p, filler::fill(*index_, p, options(seed)));
    }
}

TEST_F(FillerTest, SameSeedSameFill) {
    const filler::Pattern p = filler::loadPattern(kPatterns + "10x10-b.txt");
    // Two separate runs must agree letter by letter, so nothing but the seed may steer the
    // choices.
    EXPECT_EQ(filler::fill(*index_, p, options(7)).grid, filler::fill(*index_, p, options(7)).grid);
}

TEST_F(FillerTest, KeepsPinnedWords) {
    const filler::Pattern p = filler::loadPattern(kPatterns + "10x10-b.txt");
    // A pin is column, row, direction and word, where true means across.
    filler::FillOptions o = options(1);
    // 1-based in the tool, 0-based here: the 6-letter word across from row 1, column 5, and
    // the 3-letter word down from row 1, column 1.
    o.pins = {{4, 0, true, "CAMERA"}, {0, 0, false, "ORO"}};
    const FillResult r = filler::fill(*index_, p, o);
    expectGoodFill(p, r);
    // The key is column, row and a letter for the direction, so the pin {4, 0, true} is looked up
    // as "4,0A". Without that letter, two words starting in one cell would overwrite each other.
    std::map<std::string, std::string> byStart;
    for (std::size_t s = 0; s < r.slots.size(); ++s)
        byStart[std::to_string(r.slots[s].col) + "," + std::to_string(r.slots[s].row) + (r.slots[s].across ? "A" : "D")] =
            r.words[s];
    // If no word started there, the lookup would give an empty string and the comparison would
    // fail.
    EXPECT_EQ(byStart["4,0A"], "CAMERA");
    EXPECT_EQ(byStart["0,0D"], "ORO");
}

TEST_F(FillerTest, LeavesOutExcludedWords) {
    const filler::Pattern p = filler::loadPattern(kPatterns + "10x10-b.txt");
    const FillResult first = filler::fill(*index_, p, options(3));
    ASSERT_EQ(first.status, FillResult::Status::Filled);
    // The same seed is used again on purpose: without the exclusions this run would repeat the
    // first fill, so a different result is due to them alone.
    filler::FillOptions o = options(3);
    o.exclude.insert(first.words.begin(), first.words.end());
    const FillResult second = filler::fill(*index_, p, o);
    expectGoodFill(p, second);
    for (const std::string& w : second.words) EXPECT_EQ(o.exclude.count(w), 0u) << w;
}

TEST_F(FillerTest, ReportsBadPinsAndCellsInNoWord) {
    const filler::Pattern p = filler::loadPattern(kPatterns + "10x10-b.txt");
    // Each pin breaks one condition: it starts on a block, its word is longer than the slot, or
    // its word has the right length but is not listed. Pins count from 0 and messages from 1, so
    // column 3, row 0 is reported as 4x1.
    const std::pair<filler::Pin, const char*> cases[] = {
        {{3, 0, true, "ABC"}, "no word runs 4x1 across"},  // a block
        {{0, 0, true, "CASA"}, "has 3 letters"},
        {{0, 0, true, "QQQ"}, "not in the word list"},
    };
    for (const auto& [pin, message] : cases) {
        filler::FillOptions o = options(1);
        o.pins = {pin};
        const FillResult r = filler::fill(*index_, p, o);
        EXPECT_EQ(r.status, FillResult::Status::BadInput);
        EXPECT_NE(r.message.find(message), std::string::npos) << r.message;
    }
    // The white cell in the middle has blocks on all four sides, so it belongs to no run of two or
    // more cells.
    const FillResult lonely = filler::fill(*index_, filler::parsePattern("###\n#.#\n###\n", "lonely"), options(1));
    EXPECT_EQ(lonely.status, FillResult::Status::BadInput);
    EXPECT_EQ(lonely.message, "cell 2x2 is white but in no word");
}

TEST(Filler, ProvesAnImpossiblePattern) {
    // Three rows of a 3x3 can read ABC, DEF, GHI, but then no column is a word.
    filler::Lexicon lexicon;
    // ADX agrees with the column A, D, G in its first two letters, so that column goes wrong only
    // at the last row.
    for (const char* w : {"ABC", "DEF", "GHI", "ADX"}) lexicon.add(w, 1);
    const filler::Index index(lexicon);
    const FillResult r = filler::fill(index, filler::parsePattern("...\n...\n...\n", "square"));
    EXPECT_EQ(r.status, FillResult::Status::Impossible);
    EXPECT_EQ(r.message, "the pattern cannot be filled with these words");

    // Here the word list itself is the obstacle: its words all have three letters, so the message
    // can name the slot that has no candidate.
    const FillResult tooLong = filler::fill(index, filler::parsePattern("....\n", "long"));
    EXPECT_EQ(tooLong.status, FillResult::Status::Impossible);
    EXPECT_EQ(tooLong.message, "no word of 4 letters for 1 Orizzontale (1x1)");
}

TEST_F(FillerTest, ARunOutOfNodesIsNoProof) {
    // The 15x15 fills in the time, but not in one node: that says nothing about the pattern.
    filler::FillOptions o = options(1);
    // Replaces the generous limit set by options().
    o.nodeLimit = 1;
    const filler::Pattern p = filler::loadPattern(kPatterns + "15x15-a.txt");
    const FillResult r = filler::fill(*index_, p, o);
    // The same status covers a spent node limit as well as spent time; the message says which
    // limit it was.
    EXPECT_EQ(r.status, FillResult::Status::OutOfTime);
    EXPECT_EQ(r.message, "no fill found within 1 nodes");
}

TEST(Filler, FillsASmallSquareFromASmallList) {
    // RE over AI reads RA and EI down, or the other way round; nothing else fits.
    filler::Lexicon lexicon;
    for (const char* w : {"RE", "AI", "RA", "EI", "ORA"}) lexicon.add(w, 1);
    const filler::Index index(lexicon);
    const filler::Pattern p = filler::parsePattern("..\n..\n", "square");
    const FillResult r = filler::fill(index, p);
    ASSERT_EQ(r.status, FillResult::Status::Filled) << r.message;
    const std::string grid = filler::gridText(p, r.grid);
    // The two solutions mirror each other along the diagonal, and either is right because the test
    // does not fix the choice. ORA has three letters and fits no slot here.
    EXPECT_TRUE(grid == "RE\nAI\n" || grid == "RA\nEI\n") << grid;
}

TEST(Filler, NeverPutsTwinsInOneGrid) {
    // Two words side by side, no crossing: IRA and IRE weigh most, so without the rule the
    // fill takes both.
    filler::Lexicon lexicon;
    for (const char* w : {"IRA", "IRE"}) lexicon.add(w, 1.0);
    lexicon.add("ORO", 0.01);
    const filler::Index index(lexicon);
    const filler::Pattern p = filler::parsePattern("...#...\n", "row");
    // The caller decides what twins are. Here it is two equal first letters, so IRA and IRE are
    // twins and ORO is a twin of neither.
    auto twins = [](const std::string& a, const std::string& b) { return a.substr(0, 2) == b.substr(0, 2); };
    // Several seeds are tried so that the test does not pass through one lucky choice.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        filler::FillOptions o;
        o.seed = seed;
        o.twins = twins;
        const FillResult r = filler::fill(index, p, o);
        ASSERT_EQ(r.status, FillResult::Status::Filled) << r.message;
        // Two slots must be filled from three words, and IRA and IRE may not stand together, so
        // ORO has to be one of the two.
        EXPECT_TRUE(std::set<std::string>(r.words.begin(), r.words.end()).count("ORO")) << r.words[0] << " " << r.words[1];
    }
    // With ORO gone only twins are left: a proof, not a time-out.
    filler::FillOptions o;
    o.twins = twins;
    o.exclude = {"ORO"};
    EXPECT_EQ(filler::fill(index, p, o).status, FillResult::Status::Impossible);
    // So too when the list leaves each slot one word before any choice.
    filler::Lexicon two;
    // IRA is the only word of three letters and IRENE the only one of five, so both slots are
    // settled at the start. The twin rule must be applied there too, not just after a choice.
    two.add("IRA", 1.0);
    two.add("IRENE", 1.0);
    const filler::Index twoIndex(two);
    filler::FillOptions forced;
    forced.twins = twins;
    EXPECT_EQ(filler::fill(twoIndex, filler::parsePattern("...#.....\n", "row"), forced).status,
              FillResult::Status::Impossible);
}

TEST(Filler, EverydayWordsLeaveOutTheFormsPuzzlesAvoid) {
    // One dictionary, loaded twice: everything, and with --everyday's threshold. Preferred
    // words stay whatever their form.
    Scratch scratch;
    filler::WordSources sources;
    sources.dictionary = scratch.write(
        "dict", "cantare\ncantando\ncantato\ncanto\ncantai\ncanterei\ncantassi\ncantarlo\ncasa\nsalire\nsalendo\nsalii\n");
    // The file names salii, a form that the threshold would otherwise remove.
    sources.prefer.push_back(scratch.write("prefer.txt", "salii\n"));
    const filler::LoadedWords all = filler::loadWords(sources);
    // Only the threshold changes between the two loads, so any difference in the lexicons comes
    // from it.
    sources.minWeight = filler::kEverydayMinWeight;
    const filler::LoadedWords everyday = filler::loadWords(sources);
    struct Case {
        const char* word;
        bool kept;
    };
    for (const Case& c : std::initializer_list<Case>{{"CANTARE", true}, {"CANTATO", true}, {"CANTO", true}, {"CASA", true},
                                                     {"CANTAI", false}, {"CANTEREI", false}, {"CANTASSI", false},
                                                     {"CANTARLO", false}, {"SALII", true}}) {
        // The word must be in the full lexicon first; otherwise its absence from the everyday one
        // would prove nothing.
        EXPECT_TRUE(all.lexicon.contains(c.word)) << c.word;
        EXPECT_EQ(everyday.lexicon.contains(c.word), c.kept) << c.word;
    }
    EXPECT_TRUE(everyday.warnings.empty());
}

TEST(Filler, ReadsPatterns) {
    // The text mixes both kinds of line ending and closes with a blank line: neither may change
    // the width or add a row.
    const filler::Pattern p = filler::parsePattern("..#\n.#.\r\n#..\n\n", "p.txt");
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 3);
    EXPECT_TRUE(p.isBlack(2, 0));
    EXPECT_TRUE(p.isBlack(1, 1));
    EXPECT_FALSE(p.isBlack(2, 2));

    const std::pair<const char*, const char*> broken[] = {
        {"..\n.x\n", "p.txt:2: 'x' is neither '.' (white) nor '#' (black)"},
        {"...\n..\n", "p.txt:2: row has 2 cells, the first row has 3"},
        {"..\n\n..\n", "p.txt:3: blank line inside the grid"},
        {"\n\n", "p.txt: no rows of '.' and '#'"},
    };
    for (const auto& [text, message] : broken) {
        try {
            filler::parsePattern(text, "p.txt");
            // Reached only if the parser returns instead of throwing. The failure is recorded and
            // the remaining cases still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST_F(FillerTest, SkeletonIpuzReadsBackWithTheFill) {
    const filler::Pattern p = filler::loadPattern(kPatterns + "10x10-a.txt");
    const FillResult r = filler::fill(*index_, p, options(1));
    ASSERT_EQ(r.status, FillResult::Status::Filled);
    // The skeleton goes through the game's own parser, so it must be a valid puzzle before it has
    // any clues.
    const core::IpuzPuzzle puzzle = core::parseIpuz(nlohmann::json::parse(filler::skeletonIpuz(p, r)), "skeleton");
    // The numbers written in the file must be the ones the standard numbering gives for this grid.
    EXPECT_EQ(puzzle.numbers, core::standardNumbers(puzzle));
    for (int i = 0; i < p.width * p.height; ++i)
        EXPECT_EQ(puzzle.solution[i], std::string(1, r.grid[i]));
    const auto words = core::wordsOf(puzzle);
    // The words read back and the filler's slots are then compared by position, so both must list
    // them in the same order.
    ASSERT_EQ(words.size(), r.slots.size());
    for (std::size_t s = 0; s < words.size(); ++s) {
        EXPECT_EQ(words[s].answer, r.words[s]);
        EXPECT_EQ(words[s].clue, "");
    }
    // Every slot has its entry in the clue lists, although the text is still empty.
    EXPECT_EQ(puzzle.across.size() + puzzle.down.size(), r.slots.size());
}

TEST(FillGrid, PrintsAFillAndWritesTheSkeleton) {
    Scratch scratch;
    const std::string out = scratch.file("nuovo.ipuz");
    // On the command line a pin counts from 1: 1,1,down,ORO is what the library takes as {0, 0,
    // false, "ORO"}.
    const auto r = tooltesting::run("fill-grid",
                                    "--seed 5 --tries 3 --pin 1,1,down,ORO --ipuz " + out + " " + kPatterns + "10x10-b.txt",
                                    scratch);
    ASSERT_EQ(r.status, 0) << r.output;
    // rfind with position 0 can match only at the start, so this asks whether the output begins
    // with O.
    EXPECT_EQ(r.output.rfind("O", 0), 0u) << r.output;  // the grid comes first, ORO down from the corner
    EXPECT_NE(r.output.find("Orizzontali\n"), std::string::npos);
    EXPECT_NE(r.output.find("  1 ORO\n"), std::string::npos);
    const core::IpuzPuzzle p = core::loadIpuz(out);
    EXPECT_EQ(p.width, 10);
    // The third letter of ORO, two rows below the corner, shows that the pin reached the file as
    // well as the printout.
    EXPECT_EQ(p.letter(0, 2), "O");
}

TEST(FillGrid, SaysPlainlyWhenAPatternCannotBeFilled) {
    Scratch scratch;
    // Every row of a full 5x5 ends five down words, and Italian words end in vowels.
    const auto r = tooltesting::run("fill-grid", scratch.write("piena.txt", ".....\n.....\n.....\n.....\n.....\n"), scratch);
    // Status 1 stands for a proof, so the search must finish within the program's default limits.
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("piena.txt cannot be filled"), std::string::npos) << r.output;
}

TEST(FillGrid, SaysWhenItRanOutOfBudgetWithoutAProof) {
    Scratch scratch;
    const auto r = tooltesting::run("fill-grid", "--nodes 1 " + kPatterns + "15x15-a.txt", scratch);
    // Status 3 keeps a spent budget apart from the proven failure of status 1, so a script can
    // tell whether trying again makes sense.
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("15x15-a.txt: no fill found within 1 nodes"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("may still be fillable: try more --seconds or --nodes, another --seed"), std::string::npos)
        << r.output;
    // The wording for a proof must not appear here, since one node proves nothing.
    EXPECT_EQ(r.output.find("cannot be filled"), std::string::npos) << r.output;
}

TEST(FillGrid, RejectsBadInput) {
    Scratch scratch;
    const std::string pattern = scratch.write("p.txt", "...\n.o.\n...\n");
    // The pattern file is itself broken, so the cases with a bad option also show that the option
    // is complained about even though the file would fail too.
    const std::pair<std::string, std::string> cases[] = {
        {pattern, "p.txt:2: 'o' is neither"},
        {"--seed x " + pattern, "--seed \"x\" is not a number"},
        {"--nodes 0 " + pattern, "--nodes must be at least 1"},
        {"--pin 1,1,sideways,ORO " + pattern, "direction must be across or down"},
        {"--frobnicate " + pattern, "unknown option --frobnicate"},
        {"", "no pattern file"},
    };
    for (const auto& [args, message] : cases) {
        const auto r = tooltesting::run("fill-grid", args, scratch);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    }
}

}  // namespace

// A lemma two puzzles of the size already use is left out of the next fill, but the puzzle being
// re-filled does not count against itself.
TEST(FillGrid, LeavesOutLemmasTwoPuzzlesOfTheSizeAlreadyUse) {
    Scratch scratch;
    const std::string pattern = kPatterns + "5x5-a.txt";
    std::filesystem::create_directories(scratch.file("set"));
    std::filesystem::create_directories(scratch.file("out"));
    const auto first = tooltesting::run("fill-grid", "--seed 5 --tries 1 --ipuz " + scratch.file("set/uno.ipuz") + " " + pattern, scratch);
    ASSERT_EQ(first.status, 0) << first.output;
    // The copy brings every word of the first fill to two puzzles of this size, which is the
    // limit.
    std::filesystem::copy_file(scratch.file("set/uno.ipuz"), scratch.file("set/due.ipuz"));
    std::set<std::string> used;
    for (const core::IpuzWord& w : core::wordsOf(core::loadIpuz(scratch.file("set/uno.ipuz"))))
        if (w.length >= 4) used.insert(w.answer);
    // With no such answers the loop below would check nothing and pass.
    ASSERT_FALSE(used.empty());

    const auto full = tooltesting::run("fill-grid", "--seed 5 --tries 1 --size-lemmas " + scratch.file("set") + " --ipuz " +
                                                        scratch.file("out/tre.ipuz") + " " + pattern, scratch);
    // The seed and number of tries are those of the first run, so only the set of existing puzzles
    // can change the words. The result goes to another folder and leaves that set as it was for
    // the next run.
    ASSERT_EQ(full.status, 0) << full.output;
    for (const core::IpuzWord& w : core::wordsOf(core::loadIpuz(scratch.file("out/tre.ipuz"))))
        EXPECT_FALSE(used.count(w.answer)) << w.answer << " is in two puzzles already";

    // Re-filling uno.ipuz: only due.ipuz counts, so the first fill is allowed again.
    const auto own = tooltesting::run("fill-grid", "--seed 5 --tries 1 --size-lemmas " + scratch.file("set") + " --ipuz " +
                                                       scratch.file("out/uno.ipuz") + " " + pattern, scratch);
    ASSERT_EQ(own.status, 0) << own.output;
    // The output has the name of a puzzle in the set but lies in another folder, so the puzzle
    // being re-filled is recognised by its file name. With it left aside each lemma counts once,
    // below the limit, and the same seed gives the same grid.
    EXPECT_EQ(core::loadIpuz(scratch.file("out/uno.ipuz")).solution, core::loadIpuz(scratch.file("set/uno.ipuz")).solution);
}
