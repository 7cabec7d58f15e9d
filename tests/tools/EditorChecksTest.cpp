/*
 * Checks the editor's rules for puzzles: which words count as forms of one word, how exceptions to
 * that are listed, what mix of word lengths and blocks a grid may have, and which clues repeat or
 * give away an answer. The puzzles are built in memory from rows of letters, then passed to the
 * checks, which return their findings as a list of messages. Messages are mostly compared as whole
 * strings, so a change of wording or order in the checks shows up here.
 */
#include "tools/validator/EditorChecks.hpp"
#include "tools/validator/Stems.hpp"
#include "tools/validator/Validator.hpp"
#include "tools/ToolTesting.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using nlohmann::json;

TEST(Stems, FindsOneWordInTwoFormsAndNotLookAlikes) {
    // A word paired with itself (ORA, ORA) is expected to be false: the question is about two
    // different forms, not about equality. Short words are the delicate part: ALA and ALI match,
    // AL and ALI do not.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"IRA", "IRE", true},     {"APE", "API", true},     {"ORA", "ORE", true},      {"UN", "UNA", true},
        {"ERO", "ERI", true},     {"ALA", "ALI", true},     {"UNGO", "UNTE", true},    {"OSATO", "OSERAI", true},
        {"AMICA", "AMICHE", true}, {"FINISCO", "FINIRE", true},
        {"UN", "UNIRE", false},   {"CASA", "CASETTA", false}, {"IO", "IL", false},     {"SOLE", "SALE", false},
        {"MARE", "MAI", false},  {"ALTO", "ALGA", false}, {"AL", "ALI", false},
        {"NE", "NEI", true},   {"ORA", "ORA", false},
    };
    // Both orders are tried because the answer must not depend on which word comes first.
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(validator::sameStem(a, b), same) << a << "/" << b;
        EXPECT_EQ(validator::sameStem(b, a), same) << b << "/" << a;
    }
}

TEST(Stems, ExceptionsNeedATagAReasonAndALookAlike) {
    const validator::StemExceptions list = validator::parseStemExceptions(
        "# prova\n"
        "CASA CASO\tsignificati diversi\tla casa e il caso\n"
        "RE REA\tsimili\tun tag che non esiste\n"
        "ERO EROE\tcategorie diverse\n"
        "SOLE SALE\tsignificati diversi\tnon si somigliano nella desinenza\n"
        "caso casa\tsignificati diversi\tminuscole\n"
        "CASO CASA\tsignificati diversi\tdi nuovo\n",
        "radici.txt");
    // The entry was written CASA CASO and is asked for the other way round: the order of the pair
    // does not matter.
    EXPECT_TRUE(list.allows("CASO", "CASA"));
    // An entry with an error is reported and also has no effect, so RE REA stays refused.
    EXPECT_FALSE(list.allows("RE", "REA"));
    const std::vector<std::string> expected = {
        "radici.txt:3: RE REA needs a tag, one of \"significati diversi\", \"categorie diverse\"",
        "radici.txt:4: ERO EROE needs one reason why they are different words, after the tag",
        "radici.txt:5: SOLE SALE do not look like forms of one word: the entry is not needed",
        "radici.txt:6: \"caso casa\" is not two different words in upper-case A-Z letters",
        "radici.txt:7: CASO CASA is already listed at line 2",
    };
    EXPECT_EQ(list.errors, expected);
}

// A puzzle with these rows ('#' a block) and no clues: enough for the checks of shape and mix.
core::IpuzPuzzle grid(const std::vector<std::string>& rows, const std::function<void(json&)>& edit = {}) {
    // The width comes from the first row, so there must be at least one row and they must all have
    // the same length.
    json doc = {{"version", "http://ipuz.org/v2"},
                {"kind", {"http://ipuz.org/crossword#1"}},
                {"dimensions", {{"width", rows[0].size()}, {"height", rows.size()}}},
                {"clues", {{"Across", json::array()}, {"Down", json::array()}}}};
    json puzzle = json::array(), solution = json::array();
    for (const std::string& r : rows) {
        json p = json::array(), s = json::array();
        for (char c : r) {
            // White cells are written as 0, that is without a number, while the solution takes the
            // character itself, "#" included.
            p.push_back(c == '#' ? json("#") : json(0));
            s.push_back(std::string(1, c));
        }
        puzzle.push_back(p);
        solution.push_back(s);
    }
    doc["puzzle"] = puzzle;
    doc["solution"] = solution;
    // The edit runs when the document is complete but not yet parsed, so it can replace a cell or
    // the clue lists.
    if (edit) edit(doc);
    core::IpuzPuzzle p = core::parseIpuz(doc, "g.ipuz");
    // The numbers are worked out from the shape of the grid, since the cells above carry none.
    p.numbers = core::standardNumbers(p);
    return p;
}

// Rows of `size` letters with a block wherever `black` says. The letters are all Z, which ends
// no Italian word, so no two answers look like forms of one word.
std::vector<std::string> rowsOf(int size, const std::function<bool(int, int)>& black) {
    std::vector<std::string> rows(size, std::string(size, 'Z'));
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            if (black(r, c)) rows[r][c] = '#';
    return rows;
}

// One grid and the messages it must give; an empty list means the grid passes.
struct Mix {
    const char* name;
    std::vector<std::string> rows;
    bool open;
    std::vector<std::string> says;  // whole messages
};

// GoogleTest finds this function by the type's namespace and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const Mix& m, std::ostream* os) { *os << m.name; }

class EditorMix : public testing::TestWithParam<Mix> {};

TEST_P(EditorMix, SaysWhatIsWrongWithTheGrid) {
    validator::EditorOptions o;
    o.openStyle = GetParam().open;
    // The whole list is compared, so an unexpected extra message fails the case too.
    EXPECT_EQ(validator::checkEditor(grid(GetParam().rows), o), GetParam().says);
}

// The figures follow from the shapes. In big-short, columns 3, 7 and 11 are black: 4 across words
// in each of 15 rows make 60, the 12 white columns add 12 down words, and 60 of 72 is 83%. In
// big-no-long, 12 rows by 12 columns stay white, 144 cells, which leaves 81 black. In
// medium-short, 3 words in each of 10 rows and 8 down words give 30 of 38. The last two cases
// share one grid and differ only in the open style.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorMix,
    testing::Values(
        // Blocks every fourth column: the across words have three letters, the down ones fifteen.
        Mix{"big-short", rowsOf(15, [](int, int c) { return c % 4 == 3; }), false,
            {"g.ipuz: answers: 60 of 72 have three letters or fewer (83%), at most 30% in a 15x15 [short-share]"}},
        // Block lines every fifth row and column: words of four and five letters, none long.
        Mix{"big-no-long", rowsOf(15, [](int r, int c) { return r % 5 == 4 || c % 5 == 4; }), false,
            {"g.ipuz: answers: 0 have eight letters or more, at least 4 in a 15x15 [long-answers]",
             "g.ipuz: answers: 0 have ten letters or more, at least 2 in a 15x15 [long-answers]",
             "g.ipuz: grid: 81 of 225 cells are black (36%), at most 20% in a 15x15 [black-share]"}},
        Mix{"medium-short", rowsOf(10, [](int, int c) { return c % 4 == 3; }), false,
            {"g.ipuz: answers: 30 of 38 have three letters or fewer (79%), at most 30% in a 10x10 [short-share]"}},
        // A 5x5 may be all short words.
        Mix{"small-short", rowsOf(5, [](int, int c) { return c == 2; }), false, {}},
        // Only the top row is white: its cells lie in the across word alone.
        Mix{"medium-unchecked", rowsOf(10, [](int r, int c) { return r > 0 && c >= 0; }), false,
            {"g.ipuz: grid: 10 white cells lie in one word only (1x1, 2x1, 3x1, 4x1, 5x1, 6x1, 7x1, 8x1, 9x1, "
             "10x1); in a 10x10 every white cell is in an across and a down word, unless the puzzle declares "
             "\"stile\": \"aperto\""}},
        Mix{"medium-open", rowsOf(10, [](int r, int c) { return r > 0 && c >= 0; }), true, {}}),
    [](const testing::TestParamInfo<Mix>& info) {
        std::string n = info.param.name;
        // GoogleTest allows only letters, digits and underscores in the name of a parameterised
        // test.
        for (char& c : n)
            if (c == '-') c = '_';
        return n;
    });

TEST(EditorChecks, ListedLookAlikesPass) {
    // CASA across, CASO down from the same corner.
    const core::IpuzPuzzle p = grid({"CASA", "A###", "S###", "O###"});
    validator::EditorOptions o;
    const auto twins = validator::checkEditor(p, o);
    // The pair is reported once, not once for each of its words. The assertion stops the test
    // before an empty list is indexed.
    ASSERT_EQ(twins.size(), 1u);
    EXPECT_EQ(twins[0], "g.ipuz: 1 Verticale CASO (1x1): the same word as 1 Orizzontale CASA (1x1) in another form; if "
                        "they are truly different words, list \"CASA CASO\" in radici-diverse.txt with a tag and a reason");
    const validator::StemExceptions listed =
        validator::parseStemExceptions("CASO CASA\tsignificati diversi\tla casa e il caso\n", "radici.txt");
    // The options hold a pointer to the list, so the list must live until the check has run.
    o.stems = &listed;
    EXPECT_TRUE(validator::checkEditor(p, o).empty());
}

TEST(EditorChecks, AClueIsUsedOnceInTheWholeGame) {
    auto withClue = [](const std::string& file, const std::string& across) {
        core::IpuzPuzzle p = grid({"RE", "#A"}, [&](json& d) {
            // The clue's number must also stand in the grid: the edit writes 1 in the cell where
            // RE starts.
            d["puzzle"][0][0] = 1;
            d["clues"]["Across"] = json::array({json::array({1, across})});
        });
        // grid() names every puzzle g.ipuz, and the messages tell puzzles apart by this name.
        p.file = file;
        return p;
    };
    // Case, accents and punctuation aside, the same words are the same clue.
    const auto errors = validator::checkClueReuse(
        {withClue("a.ipuz", "Io ..., tu sei"), withClue("b.ipuz", "Sovrano"), withClue("c.ipuz", "io... TU SEI!")});
    ASSERT_EQ(errors.size(), 1u);
    // The later puzzle gets the blame, and its clue is quoted as it was written.
    EXPECT_EQ(errors[0], "c.ipuz: 1 Orizzontale RE (1x1): the clue \"io... TU SEI!\" is used word for word by a.ipuz: "
                         "1 Orizzontale RE (1x1)");
}

}  // namespace

namespace {

TEST(EditorChecks, GrammarWordsInCluesGiveNothingAway) {
    // DAI across, IL down from its last cell: "il" in a clue is grammar, "dai" is a word.
    core::IpuzPuzzle p = grid({"DAI", "##L"});
    // The clues are added after parsing, under the numbers grid() worked out: 1 is the cell where
    // DAI starts, 2 the cell 3x1 where IL goes down.
    p.across = {{1, "Regali, con il cuore"}};
    p.down = {{2, "Se lo dai tu, è un dono"}};
    const auto errors = validator::checkEditor(p, validator::EditorOptions{});
    // The first clue contains "il", the other answer, and must pass, so the one error can come
    // only from "dai", found despite its lower case.
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "g.ipuz: 2 Verticale IL (3x1): the clue \"Se lo dai tu, è un dono\" has the word DAI, the "
                         "answer of 1 Orizzontale DAI (1x1)");
}

}  // namespace
