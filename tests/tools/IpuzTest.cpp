/*
 * Checks how ipuz crossword JSON becomes a puzzle, how its words and standard numbers are derived,
 * and how bad input is reported. The parsing tests take a fresh 3x3 document from small(), edit it
 * where needed and pass it to parseIpuz with a made-up file name. The failure cases share one test
 * body: a table supplies the edit that spoils the document and a fragment the error must hold. The
 * last test goes through loadIpuz to reach the file system.
 */
#include "core/Ipuz.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A 3x3 with one block in the corner:
//   C A #
//   O R A
//   L E I
json small() {
    return json::parse(R"({
      "version": "http://ipuz.org/v2",
      "kind": ["http://ipuz.org/crossword#1"],
      "title": "Piccolo",
      "dimensions": {"width": 3, "height": 3},
      "puzzle": [[1, 2, "#"], [3, 0, 4], [5, 0, 0]],
      "solution": [["C", "A", "#"], ["O", "R", "A"], ["L", "E", "I"]],
      "clues": {
        "Across": [[1, "Sigla di Cagliari"], {"number": 3, "clue": "Adesso"}, [5, "Non lui"]],
        "Down": [[1, "Con il"], [2, "Misure di superficie"], {"number": 4, "clue": "Alle"}]
      }
    })");
}

TEST(Ipuz, ReadsGridSolutionAndBothClueForms) {
    const core::IpuzPuzzle p = core::parseIpuz(small(), "small.ipuz");
    EXPECT_EQ(p.title, "Piccolo");
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 3);
    EXPECT_TRUE(p.isBlock(2, 0));
    EXPECT_FALSE(p.isBlock(0, 0));
    EXPECT_EQ(p.letter(1, 1), "R");
    // The solution is a flat list in row order, so index 2 is the last cell of the first row.
    // isBlock and letter take the column before the row.
    EXPECT_EQ(p.solution[2], "#");
    // A block and a white cell without a number both read as 0, so a 0 here does not tell them
    // apart.
    EXPECT_EQ(p.numbers, (std::vector<int>{1, 2, 0, 3, 0, 4, 5, 0, 0}));
    ASSERT_EQ(p.across.size(), 3u);
    EXPECT_EQ(p.across[1].number, 3);
    EXPECT_EQ(p.across[1].text, "Adesso");
    ASSERT_EQ(p.down.size(), 3u);
    EXPECT_EQ(p.down[2].text, "Alle");
}

TEST(Ipuz, AcceptsCellObjectsLabelledKeysAndNumbersAsText) {
    json doc = small();
    // Row 1, column 0 is flat index 1 * 3 + 0 = 3, the entry read back from numbers below.
    doc["puzzle"][1][0] = {{"cell", 3}, {"style", {{"shapebg", "circle"}}}};
    doc["puzzle"][0][0] = "1";
    doc["solution"][1][1] = {{"value", "R"}};
    // The right-hand side copies both clue lists before the assignment replaces the object that
    // holds them.
    doc["clues"] = {{"Across:Orizzontali", doc["clues"]["Across"]}, {"Down:Verticali", doc["clues"]["Down"]}};
    const core::IpuzPuzzle p = core::parseIpuz(doc, "small.ipuz");
    EXPECT_EQ(p.numbers[3], 3);
    EXPECT_EQ(p.numbers[0], 1);
    EXPECT_EQ(p.letter(1, 1), "R");
    EXPECT_EQ(p.across.size(), 3u);
}

TEST(Ipuz, ListsWordsAcrossThenDownWithTheirClues) {
    const auto words = core::wordsOf(core::parseIpuz(small(), "small.ipuz"));
    std::vector<std::string> seen;
    // One string per word lets a single comparison cover order, number, direction, answer,
    // zero-based column and row, and clue.
    for (const auto& w : words)
        seen.push_back(std::to_string(w.number) + (w.across ? "A " : "D ") + w.answer + " " +
                       std::to_string(w.col) + "," + std::to_string(w.row) + " " + w.clue);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1A CA 0,0 Sigla di Cagliari",
                        "3A ORA 0,1 Adesso",
                        "5A LEI 0,2 Non lui",
                        "1D COL 0,0 Con il",
                        "2D ARE 1,0 Misure di superficie",
                        "4D AI 2,1 Alle",
                    }));
}

TEST(Ipuz, StandardNumbersFollowReadingOrder) {
    json doc = small();
    doc["puzzle"] = {{0, 0, "#"}, {0, 0, 0}, {0, 0, 0}};  // numbers left out
    const core::IpuzPuzzle p = core::parseIpuz(doc, "small.ipuz");
    // A white cell gets a number when a word starts there: the last cell of row 2 takes 4 because
    // the block above it starts AI downwards.
    EXPECT_EQ(core::standardNumbers(p), (std::vector<int>{1, 2, 0, 3, 0, 4, 5, 0, 0}));
}

struct BrokenCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*breakIt)(json&);
    // A fragment to be found anywhere in the message, not the full text.
    const char* cause;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCase.
void PrintTo(const BrokenCase& b, std::ostream* os) { *os << b.name; }

class IpuzBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(IpuzBroken, NamesTheFileAndTheCause) {
    json doc = small();
    GetParam().breakIt(doc);
    try {
        core::parseIpuz(doc, "rotto.ipuz");
        // Reached only if parsing succeeds. An exception of another type passes the catch below
        // and GoogleTest fails the test for it.
        FAIL() << "accepted a puzzle with " << GetParam().name;
    } catch (const core::IpuzError& e) {
        const std::string message = e.what();
        // rfind with position 0 can match only at the start, so this demands the file name as a
        // prefix.
        EXPECT_EQ(message.rfind("rotto.ipuz: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().cause), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IpuzBroken,
    testing::Values(
        BrokenCase{"no kind", [](json& d) { d.erase("kind"); }, "\"kind\""},
        BrokenCase{"another kind", [](json& d) { d["kind"] = {"http://ipuz.org/sudoku#1"}; }, "crossword"},
        BrokenCase{"no dimensions", [](json& d) { d.erase("dimensions"); }, "\"dimensions\""},
        BrokenCase{"text width", [](json& d) { d["dimensions"]["width"] = "3"; }, "integer"},
        BrokenCase{"a row too few", [](json& d) { d["puzzle"].erase(2); }, "\"puzzle\" has 2 rows"},
        BrokenCase{"a short row", [](json& d) { d["solution"][1].erase(0); }, "\"solution\" row 2 has 2 cells"},
        BrokenCase{"no solution", [](json& d) { d.erase("solution"); }, "no \"solution\""},
        BrokenCase{"a strange cell", [](json& d) { d["puzzle"][1][1] = true; }, "puzzle cell 2x2"},
        BrokenCase{"no clues", [](json& d) { d.erase("clues"); }, "\"clues\""},
        BrokenCase{"a clue without text", [](json& d) { d["clues"]["Down"][0] = {{"number", 1}}; }, "Down clue 1"},
        BrokenCase{"a clue number in words", [](json& d) { d["clues"]["Across"][0][0] = "uno"; }, "no usable number"}),
    [](const testing::TestParamInfo<BrokenCase>& info) {
        // GoogleTest allows only letters, digits and underscores here, so "no kind" becomes
        // no_kind. The results must stay distinct.
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(Ipuz, LoadReportsBadJsonWithTheFileName) {
    EXPECT_THROW(
        {
            try {
                core::loadIpuz(INCROCI_SOURCE_DIR "/tests/tools/fixtures/no-such-file.ipuz");
            } catch (const core::IpuzError& e) {
                // The inner catch checks the text, then rethrows so that EXPECT_THROW can still
                // check the type.
                EXPECT_NE(std::string(e.what()).find("no-such-file.ipuz: cannot be opened"), std::string::npos);
                throw;
            }
        },
        core::IpuzError);
}

}  // namespace
