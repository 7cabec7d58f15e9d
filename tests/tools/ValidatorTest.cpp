/*
 * Tests the puzzle validator with one known good 10x10 grid and damaged copies of it, searching
 * the report for the error line that each damage should raise. The parameterised cases parse the
 * fixture afresh, change it in memory, write it into a Scratch folder and pass the path to
 * check(), which runs validator::validate in process. Later tests vary the extras, the dictionary,
 * the cross option or index.json around the same fixture. The last one runs the validate-puzzles
 * executable for its exit codes. Expected texts quote the fixture's cells and clue numbers, so the
 * two change together.
 */
#include "tools/validator/Validator.hpp"
#include "tools/ToolTesting.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <set>

namespace {

using nlohmann::json;
using tooltesting::Scratch;

const std::string kGood = INCROCI_SOURCE_DIR "/tests/tools/fixtures/good-10x10.ipuz";

// The good fixture, 10x10:
//   BUE#CADUTA
//   O#CAOS#N#Z
//   AVO#STAGNI
//   #O##TALE#O
//   ELICA#GRAN
//   SONO#PAESI
//   E#ODIO##S#
//   MONADE#PIU
//   P#D#ETTI#N
//   IDONEI#OHI
// It declares the open style, so its unchecked cells are allowed.
json good() { return json::parse(tooltesting::readFile(kGood)); }

// The bad-json case keeps only the first 200 characters of this text, which leaves the outer
// object unclosed.
std::string dump(const json& doc) { return doc.dump(2); }

// The cross option keeps its default here, so the tests about shared answers build their own
// Options.
validator::Report check(const std::vector<std::string>& paths, const std::string& extras = "") {
    validator::Options o;
    o.dictionary = words::kDefaultDictionary;
    o.extras = extras;
    o.paths = paths;
    return validator::validate(o);
}

// True when one single error line holds every part, in any order. Parts spread over two lines do
// not count, so a complaint about the right cell and another with the right wording cannot pass
// together.
bool mentions(const validator::Report& r, const std::vector<std::string>& parts) {
    for (const std::string& e : r.errors) {
        bool all = true;
        for (const std::string& p : parts) all = all && e.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

std::string listed(const validator::Report& r) {
    std::string s;
    for (const std::string& e : r.errors) s += "  " + e + "\n";
    return s;
}

TEST(Validator, TheGoodFixturePasses) {
    const validator::Report r = check({kGood});
    // The count matters as well: a run that read no puzzle could also end with an empty error
    // list.
    EXPECT_EQ(r.puzzles, 1);
    EXPECT_TRUE(r.errors.empty()) << listed(r);
}

// One damaged file and the error it should raise. The name also serves as the file name and, with
// its hyphens replaced, as part of the test's name.
struct Broken {
    const char* name;
    // A function rather than ready text, so the fixture is read when the case runs and not while
    // the test program registers its cases.
    std::function<std::string()> text;  // the broken file
    std::vector<std::string> says;      // parts of one error line, after the file name
};

// GoogleTest finds this by the type of its argument and prints the parameter with it; otherwise it
// would fall back to dumping the bytes of the struct.
void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class ValidatorBroken : public testing::TestWithParam<Broken> {};

// Passes when the expected line is among the errors, whatever else is reported, because one edit
// can break several words. In repeated-answer the new O turns PIU into PIO across and also UNI
// into ONI down column 10.
TEST_P(ValidatorBroken, NamesFileWordAndCell) {
    Scratch scratch;
    const std::string file = scratch.write(std::string(GetParam().name) + ".ipuz", GetParam().text());
    const validator::Report r = check({file});
    std::vector<std::string> parts = {file + ": "};
    parts.insert(parts.end(), GetParam().says.begin(), GetParam().says.end());
    EXPECT_TRUE(mentions(r, parts)) << "expected a line with: " << testing::PrintToString(parts) << "\ngot:\n"
                                    << listed(r);
}

// Edits a newly parsed document each time, so no case sees the damage of another.
json edited(const std::function<void(json&)>& edit) {
    json doc = good();
    edit(doc);
    return doc;
}

// Clues are [number, text] pairs. A number not in the list changes nothing, and the case then
// fails for want of its error.
void setClue(json& doc, const char* direction, int number, const std::string& text) {
    for (auto& c : doc["clues"][direction])
        if (c[0] == number) c[1] = text;
}

void dropClue(json& doc, const char* direction, int number) {
    auto& list = doc["clues"][direction];
    // Walks by index because erase() is given one, and stops at the first match, since the later
    // positions have then shifted.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i][0] == number) {
            list.erase(i);
            return;
        }
}

// Error texts give cells as column x row from 1, while the JSON is indexed [row][column] from 0:
// solution[0][9] is cell 10x1 and puzzle[0][4] is 5x1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidatorBroken,
    testing::Values(
        Broken{"bad-json", [] { return dump(good()).substr(0, 200); }, {"not valid JSON"}},
        Broken{"bad-letter",
               [] { return dump(edited([](json& d) { d["solution"][0][1] = "u"; })); },
               {"cell 2x1", "\"u\" is not one upper-case letter A-Z"}},
        Broken{"accented-letter",
               [] { return dump(edited([](json& d) { d["solution"][0][9] = "À"; })); },
               {"cell 10x1", "\"À\" is not one upper-case letter A-Z"}},
        Broken{"no-word",
               [] {
                   // Both grids go black, because blocks in one alone would raise the disagreement
                   // error of the next case.
                   return dump(edited([](json& d) {
                       for (auto& row : d["puzzle"])
                           for (auto& cell : row) cell = "#";
                       for (auto& row : d["solution"])
                           for (auto& cell : row) cell = "#";
                   }));
               },
               {"grid", "no word of two cells or more"}},
        Broken{"blocks-disagree",
               [] { return dump(edited([](json& d) { d["solution"][0][3] = "X"; })); },
               {"cell 4x1", "a block in the puzzle grid but \"X\" in the solution"}},
        Broken{"wrong-numbering",
               [] { return dump(edited([](json& d) { d["puzzle"][0][4] = 4; d["puzzle"][0][5] = 3; })); },
               {"cell 5x1", "numbered 4, standard numbering gives 3"}},
        Broken{"missing-clue",
               [] { return dump(edited([](json& d) { dropClue(d, "Across", 7); })); },
               {"7 Orizzontale CAOS (3x2)", "no clue"}},
        Broken{"empty-clue",
               [] { return dump(edited([](json& d) { setClue(d, "Down", 9, " "); })); },
               {"9 Verticale VOLO (2x3)", "the clue is empty"}},
        Broken{"extra-clue",
               [] { return dump(edited([](json& d) { d["clues"]["Down"].push_back({8, "Nonno del nonno"}); })); },
               {"8 Verticale \"Nonno del nonno\" (1x3)", "a clue with no word"}},
        Broken{"not-in-list",
               [] { return dump(edited([](json& d) { d["solution"][1][7] = "X"; })); },
               {"5 Verticale UXGERE (8x1)", "not in the dictionary nor in"}},
        Broken{"repeated-answer",
               [] { return dump(edited([](json& d) { d["solution"][7][9] = "O"; })); },
               {"23 Verticale PIO (8x8)", "the answer repeats 23 Orizzontale PIO (8x8)"}},
        Broken{"clue-has-answer",
               [] { return dump(edited([](json& d) { setClue(d, "Across", 7, "Che caos, al mercato!"); })); },
               {"7 Orizzontale CAOS (3x2)", "the clue \"Che caos, al mercato!\" contains the answer"}},
        Broken{"clue-has-answer-accented",
               [] { return dump(edited([](json& d) { setClue(d, "Across", 18, "Io SONÒ, tu sei"); })); },
               {"18 Orizzontale SONO (1x6)", "contains the answer"}},
        Broken{"same-word-two-forms",
               [] { return dump(edited([](json& d) { d["solution"][9][8] = "D"; })); },  // OHI becomes ODI
               {"27 Orizzontale ODI (8x10)", "the same word as 20 Orizzontale ODIO (3x7) in another form"}},
        Broken{"answer-in-another-clue",
               [] { return dump(edited([](json& d) { setClue(d, "Across", 7, "Disordine in cui sono tutti"); })); },
               {"7 Orizzontale CAOS (3x2)", "has the word SONO, the answer of 18 Orizzontale SONO (1x6)"}},
        Broken{"answer-in-another-clue-even-short",
               [] {
                   // The new answer has three letters, so this shows that the four-letter limit of
                   // the cross check does not apply to words inside clues.
                   return dump(edited([](json& d) {
                       d["solution"][0][0] = "L";  // BUE becomes LUI
                       d["solution"][0][2] = "I";
                       setClue(d, "Across", 7, "Disordine in cui lui si perde");
                   }));
               },
               {"7 Orizzontale CAOS (3x2)", "has the word LUI, the answer of 1 Orizzontale LUI (1x1)"}},
        Broken{"pronoun-by-grammar",
               [] {
                   return dump(edited([](json& d) {
                       d["solution"][0][0] = "L";  // BUE becomes LUI
                       d["solution"][0][2] = "I";
                       setClue(d, "Across", 1, "Pronome maschile");
                   }));
               },
               {"1 Orizzontale LUI (1x1)", "the clue \"Pronome maschile\" names only its grammar"}},
        Broken{"pronoun-by-grammar-after-an-article",
               [] {
                   // Neither the leading article nor the words after "pronome" may hide that the
                   // clue tells only the grammar.
                   return dump(edited([](json& d) {
                       d["solution"][0][0] = "L";
                       d["solution"][0][2] = "I";
                       setClue(d, "Across", 1, "Il pronome per un uomo");
                   }));
               },
               {"1 Orizzontale LUI (1x1)", "the clue \"Il pronome per un uomo\" names only its grammar"}},
        Broken{"closed-style-with-unchecked-cells",
               [] { return dump(edited([](json& d) { d.erase("stile"); })); },
               {"grid: 20 white cells lie in one word only (2x1, 7x1,", "unless the puzzle declares \"stile\": \"aperto\""}},
        Broken{"asymmetric",
               [] {
                   // A half turn of a 10x10 grid sends column c, row r to 11-c, 11-r, so 7x10
                   // pairs with 4x1. That block stays, and the error names both cells. The
                   // solution is opened too, as the grids must agree on blocks.
                   return dump(edited([](json& d) {
                       d["puzzle"][9][6] = 27;  // the block at 7x10 turns white: ODI becomes IODI
                       d["solution"][9][6] = "I";
                   }));
               },
               {"grid", "not symmetric under a half turn", "4x1/7x10"}}),
    [](const testing::TestParamInfo<Broken>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so bad-json runs
        // as bad_json. Names must also differ from one another.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == '-') c = '_';
        return n;
    });

TEST(Validator, ExtrasWithoutTagOrReasonAreErrors) {
    Scratch scratch;
    const std::string extras = scratch.write("parole-extra.txt",
                                             "# extra\n"
                                             "TO\tsigla\tSigla di Torino\n"
                                             "UXGERE\t\tnessuno lo sa\n"
                                             "FE\tsigla\n");
    const validator::Report r = check({kGood}, extras);
    EXPECT_TRUE(mentions(r, {extras + ":3: UXGERE has no tag"})) << listed(r);
    EXPECT_TRUE(mentions(r, {extras + ":4: FE has no reason"})) << listed(r);
    EXPECT_EQ(r.errors.size(), 2u) << listed(r);
}

// Three of 32 answers is 9.4%, within the limit of a tenth, and four is 12.5%, past it, so the two
// runs stand on either side.
TEST(Validator, AtMostOneAnswerInTenFromTheExtras) {
    // A dictionary of the fixture's own answers but a few, which the extras then supply.
    Scratch scratch;
    const auto words = core::wordsOf(core::loadIpuz(kGood));
    // The percentages hold only for 32 answers, and the message checked at the end quotes that
    // number.
    ASSERT_EQ(words.size(), 32u);
    const std::vector<std::string> extra = {"BUE", "CAOS", "GRAN", "ODIO"};
    // Shares out the fixture's answers: the first taken words of extra go to the extras file, the
    // others to the dictionary. Each answer is in one of the two, so none is unknown and only the
    // share can be at fault.
    auto lists = [&](std::size_t taken) {
        std::string dict, extras;
        for (const auto& w : words) {
            // The search ends at extra.begin() + taken, not at end(). With taken 3, ODIO is
            // outside the range and goes to the dictionary.
            const bool isExtra = std::find(extra.begin(), extra.begin() + taken, w.answer) != extra.begin() + taken;
            if (isExtra) extras += w.answer + "\tnome proprio\tper la prova\n";
            else {
                std::string lower = w.answer;  // capitalised entries are names, so write it as the dictionary does
                for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
                dict += lower + "\n";
            }
        }
        validator::Options o;
        // The count is part of both names, so each run has its own files, and the expected message
        // can name extra-4.txt.
        o.dictionary = scratch.write("dict-" + std::to_string(taken), dict);
        o.extras = scratch.write("extra-" + std::to_string(taken) + ".txt", extras);
        o.paths = {kGood};
        return validator::validate(o);
    };
    const validator::Report three = lists(3);
    EXPECT_TRUE(three.errors.empty()) << listed(three);
    const validator::Report four = lists(4);
    EXPECT_TRUE(mentions(four, {kGood + ": answers: 4 of 32 come from extra-4.txt, at most 10%: BUE, CAOS, GRAN, ODIO"}))
        << listed(four);
}

TEST(Validator, CrossCheckFindsPuzzlesOfOneSizeSharingAnswers) {
    Scratch scratch;
    const std::string a = scratch.write("a.ipuz", tooltesting::readFile(kGood));
    const std::string b = scratch.write("b.ipuz", tooltesting::readFile(kGood));
    validator::Options o;
    o.dictionary = words::kDefaultDictionary;
    o.paths = {a, b};
    // Without cross the two copies must raise nothing, so the error of the second run can come
    // only from that option.
    EXPECT_TRUE(validator::validate(o).errors.empty());
    o.cross = true;
    const validator::Report r = validator::validate(o);
    // A set, so an answer counts once. The number is worked out from the fixture, with the same
    // limit of four letters that the message states.
    std::set<std::string> long4;
    for (const auto& w : core::wordsOf(core::loadIpuz(kGood)))
        if (w.length >= 4) long4.insert(w.answer);
    EXPECT_TRUE(mentions(r, {a + ": shares " + std::to_string(long4.size()) + " answers of four letters or more with " + b,
                             "(both 10x10), none may repeat"}))
        << listed(r);
}

TEST(Validator, CrossCheckRefusesEvenOneSharedAnswer) {
    // The second grid keeps one answer of the first and has Z in every other cell, so the two
    // share that answer and nothing else.
    const std::vector<core::IpuzWord> words = core::wordsOf(core::loadIpuz(kGood));
    const core::IpuzWord* kept = nullptr;
    for (const core::IpuzWord& w : words)
        if (w.length >= 4 && w.across) {
            kept = &w;
            break;
        }
    ASSERT_NE(kept, nullptr);
    const std::string keptAnswer = kept->answer;
    const int row = kept->row, col = kept->col, length = kept->length;
    Scratch scratch;
    const std::string a = scratch.write("a.ipuz", tooltesting::readFile(kGood));
    const std::string b = scratch.write("b.ipuz", dump(edited([&](json& d) {
        for (std::size_t r = 0; r < d["solution"].size(); ++r)
            for (std::size_t c = 0; c < d["solution"][r].size(); ++c) {
                json& cell = d["solution"][r][c];
                // row and col count from 0, like the JSON indexes. The kept word covers columns
                // col to col + length - 1.
                const bool inKept = static_cast<int>(r) == row && static_cast<int>(c) >= col && static_cast<int>(c) < col + length;
                // Blocks stay, so both grids keep one shape. get<std::string>() throws on a cell
                // that is not a string, so is_string() has to come first.
                if (cell.is_string() && cell.get<std::string>() != "#" && !inKept) cell = "Z";
            }
    })));
    validator::Options o;
    o.dictionary = words::kDefaultDictionary;
    o.paths = {a, b};
    o.cross = true;
    const validator::Report r = validator::validate(o);
    EXPECT_TRUE(mentions(r, {a + ": shares 1 answer of four letters or more with " + b, "none may repeat: " + keptAnswer}))
        << listed(r);
}

// Index and folder are compared both ways: tre.ipuz is listed but does not exist, due.ipuz exists
// but is not listed, and uno.ipuz matches.
TEST(Validator, IndexMustListEveryPuzzleAndOnlyExistingFiles) {
    Scratch scratch;
    scratch.write("puzzles/uno.ipuz", tooltesting::readFile(kGood));
    scratch.write("puzzles/due.ipuz", dump(edited([](json& d) {
                      for (const char* dir : {"Across", "Down"})
                          for (auto& c : d["clues"][dir]) c[1] = std::string("Indizio ") + std::to_string(c[0].get<int>());
                  })));
    // A lone brace is not valid JSON, so reading this file would add an error and break the count
    // of two below.
    scratch.write("puzzles/test-fixtures/rotto.ipuz", "{");  // skipped
    scratch.write("puzzles/index.json", R"({ "version": 2, "puzzles": [
        { "scene": "1prova", "file": "uno.ipuz", "mode": "classica", "nCruciverba": "1", "tag": "1prova" },
        { "scene": "2prova", "file": "tre.ipuz", "mode": "classica", "nCruciverba": "2", "tag": "2prova" } ] })");
    const validator::Report r = check({scratch.file("puzzles")});
    EXPECT_EQ(r.puzzles, 2);
    const std::string index = scratch.file("puzzles") + "/index.json";
    EXPECT_TRUE(mentions(r, {index + ": entry 2 (scene \"2prova\"): file tre.ipuz does not exist"})) << listed(r);
    EXPECT_TRUE(mentions(r, {scratch.file("puzzles") + "/due.ipuz: not listed in " + index})) << listed(r);
    EXPECT_EQ(r.errors.size(), 2u) << listed(r);
}

// A number must be unique for mode and size together. The five files are copies of one 10x10 grid,
// so only mode and number decide: a and b clash as classica 1, c has its 1 in Avventura, d has 2,
// and e fails because its mode lacks the capital letter.
TEST(Validator, IndexNumbersEachPuzzleOnceWithinItsModeAndSize) {
    Scratch scratch;
    const std::string fixture = tooltesting::readFile(kGood);
    for (const char* name : {"a", "b", "c", "d", "e"}) scratch.write(std::string("puzzles/") + name + ".ipuz", fixture);
    scratch.write("puzzles/index.json", R"({ "version": 2, "puzzles": [
        { "scene": "1classica10x10", "file": "a.ipuz", "mode": "classica", "nCruciverba": "1", "tag": "1classica10x10" },
        { "scene": "bis", "file": "b.ipuz", "mode": "classica", "nCruciverba": "1", "tag": "bis" },
        { "scene": "Avventura1-1", "file": "c.ipuz", "mode": "Avventura", "nCruciverba": "1", "tag": "livello1-1" },
        { "scene": "2classica10x10", "file": "d.ipuz", "mode": "classica", "nCruciverba": "2", "tag": "2classica10x10" },
        { "scene": "strana", "file": "e.ipuz", "mode": "avventura", "nCruciverba": "3", "tag": "strana" } ] })");
    const validator::Report r = check({scratch.file("puzzles")});
    const std::string index = scratch.file("puzzles") + "/index.json";
    EXPECT_TRUE(mentions(r, {index + ": entry 2 (scene \"bis\"): nCruciverba \"1\" is already used by entry 1 (scene "
                                     "\"1classica10x10\"), also classica 10x10"}))
        << listed(r);
    EXPECT_TRUE(mentions(r, {index + ": entry 5 (scene \"strana\"): \"mode\" must be \"classica\" or \"Avventura\""}))
        << listed(r);
    // Only lines that begin with the index path are counted, so complaints about the puzzle files
    // themselves do not matter here.
    std::size_t fromIndex = 0;
    for (const std::string& e : r.errors) fromIndex += e.rfind(index, 0) == 0;
    EXPECT_EQ(fromIndex, 2u) << listed(r);  // the adventure's own number 1 is not a clash
}

// Status 0 means no problems, 1 that a puzzle has some, 2 that the command itself is wrong. A tool
// that does not exit normally gives -1 in run(), so it matches none of the three.
TEST(ValidatePuzzles, ExitCodesSayGoodBadOrMisused) {
    Scratch scratch;
    const std::string bad = scratch.write("rotto.ipuz", "{");
    auto good = tooltesting::run("validate-puzzles", kGood, scratch);
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_NE(good.output.find("1 puzzle, 0 problems"), std::string::npos) << good.output;
    auto broken = tooltesting::run("validate-puzzles", kGood + " " + bad, scratch);
    EXPECT_EQ(broken.status, 1) << broken.output;
    EXPECT_NE(broken.output.find(bad + ": not valid JSON"), std::string::npos) << broken.output;
    // No argument at all, an unknown option before a good file, and a path that does not exist.
    for (const std::string& args : {std::string(""), std::string("--nonsense ") + kGood, scratch.file("nowhere.ipuz")}) {
        auto misused = tooltesting::run("validate-puzzles", args, scratch);
        EXPECT_EQ(misused.status, 2) << args << "\n" << misused.output;
    }
}

}  // namespace
