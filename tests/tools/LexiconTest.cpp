// The lexicons the tools read, and the checks built on them.
#include "tools/validator/GameChecks.hpp"
#include "tools/validator/LemmaChecks.hpp"
#include "tools/validator/Lexicons.hpp"
#include "tools/validator/RuleLists.hpp"
#include "tools/ToolTesting.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

using nlohmann::json;

const validator::Lexicons& lexicons() {
    // Loaded on the first call and then shared by all the tests here. It is const, so no test can
    // change what another one sees.
    static const validator::Lexicons l = validator::loadLexicons(INCROCI_LEXICON_DIR, INCROCI_LITERARY);
    return l;
}

TEST(Lexicons, ReduceAnswersToTheirLemma) {
    // Verbs, nouns, adjectives, articles and pronouns each go to their base form, irregular ones
    // included. ERA and FARO stay as they are although they look like verb forms, and a word that
    // is not known, such as ZZZ, comes back unchanged.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"VADO", "ANDARE"}, {"VAI", "ANDARE"}, {"ANDREI", "ANDARE"}, {"SONO", "ESSERE"}, {"EBBE", "AVERE"},
        {"CANI", "CANE"},   {"PURA", "PURO"},  {"MERA", "MERO"},     {"NEI", "IN"},      {"LA", "IL"},
        {"ME", "IO"},       {"ERA", "ERA"},    {"FARO", "FARO"},     {"ZZZ", "ZZZ"},
    };
    for (const auto& [word, lemma] : cases) EXPECT_EQ(lexicons().morphology.lemma(word), lemma) << word;
}

TEST(Lexicons, KnowTheLiteraryTensesAndHowCommonAWordIs) {
    const auto& m = lexicons().morphology;
    // True only when no other reading of the form exists: one everyday meaning is enough to make
    // it false.
    for (const char* w : {"ANDAI", "FU", "VIDE", "AMASSE"}) EXPECT_TRUE(m.onlyTenses(w, words::literaryTenses())) << w;
    // CORSE is also the races, CANTO the song.
    for (const char* w : {"CORSE", "CANTO", "CASA", "VADO"}) EXPECT_FALSE(m.onlyTenses(w, words::literaryTenses())) << w;
    const auto& f = lexicons().frequency;
    EXPECT_GT(f.everydayRank("CASA"), 0);
    // Rank 0 means the word is not among the everyday ones, so real ranks are above 0.
    EXPECT_EQ(f.everydayRank("SVANII"), 0);
    EXPECT_GT(f.score("CASA"), f.score("SVANII"));
}

TEST(Lexicons, FamiliesShareAStemOfFourLetters) {
    // Counting equal first letters would not be enough: CONTO and CONTRARIO share CONT and are no
    // family, while TRAM and TRANVIERE share only TRA and are one.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"TRAM", "TRANVIERE", true}, {"BAGNARE", "BAGNINO", true}, {"BAGNO", "BAGNANTE", true},
        {"NUMERO", "NUMEROSA", true}, {"CONTO", "CONTRARIO", false}, {"CAUSA", "CAUSTICA", false},
        {"CASA", "CASO", false},      {"ORARIO", "ORA", false},
    };
    for (const auto& [a, b, family] : cases) EXPECT_EQ(validator::shareStem(a, b), family) << a << "/" << b;
}

// Across answers one under the other, a row of blocks between, each with its clue.
core::IpuzPuzzle across(const std::vector<std::pair<std::string, std::string>>& words, const std::string& file = "g.ipuz",
                        std::size_t width = 0) {
    // The given width is a minimum; a longer answer widens the grid.
    for (const auto& w : words) width = std::max(width, w.first.size());
    json puzzle = json::array(), solution = json::array(), clues = json::array();
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Rows of blocks go only between answers, so the second answer starts on row 3 and the
        // third on row 5. They also keep letters from touching vertically, so there are no down
        // words.
        if (i > 0) {
            puzzle.push_back(json(std::vector<std::string>(width, "#")));
            solution.push_back(json(std::vector<std::string>(width, "#")));
        }
        json p = json::array(), s = json::array();
        for (std::size_t c = 0; c < width; ++c) {
            const bool letter = c < words[i].first.size();
            // The first letter carries the answer's number, counted from 1, and the other letters
            // 0. Cells beyond a short answer become blocks.
            p.push_back(letter ? (c == 0 ? json(i + 1) : json(0)) : json("#"));
            s.push_back(letter ? std::string(1, words[i].first[c]) : "#");
        }
        puzzle.push_back(p);
        solution.push_back(s);
        // The clue has the same number as the cell where its answer starts, which is what ties the
        // two together.
        clues.push_back(json::array({i + 1, words[i].second}));
    }
    json doc = {{"version", "http://ipuz.org/v2"},
                {"kind", {"http://ipuz.org/crossword#1"}},
                {"dimensions", {{"width", width}, {"height", puzzle.size()}}},
                {"puzzle", puzzle},
                {"solution", solution},
                {"clues", {{"Across", clues}, {"Down", json::array()}}}};
    return core::parseIpuz(doc, file);
}

std::multiset<std::string> rulesOf(const std::vector<std::string>& messages) {
    // A multiset ignores the order of the messages but keeps repeats, so one rule reported twice
    // differs from one reported once.
    std::multiset<std::string> out;
    for (const std::string& m : messages) out.insert(validator::refusalRule(m));
    return out;
}

// The answers with their clues, and the rules they must break; an empty set means that nothing is
// refused.
struct GridCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> words;
    std::multiset<std::string> rules;
};

TEST(LemmaChecks, RefuseWhatAnEditorWould) {
    // Many cases come in pairs that mark where a rule begins: two passati remoti are refused and
    // one is not, and OVE passes once its clue says it is poetry. The lighthouse case guards
    // against taking FARO for a form of the verb in its clue.
    const std::vector<GridCase> cases = {
        {"one verb twice", {{"VADO", "Mi muovo"}, {"ANDREI", "Mi muoverei"}}, {"same-lemma"}},
        {"its own family", {{"TRAM", "Ha il tranviere alla guida"}}, {"lemma-in-clue"}},
        {"another clue's lemma", {{"SCUSA", "Si chiede dopo aver urtato qualcuno"}, {"URTI", "Colpi"}}, {"lemma-in-clue"}},
        {"an adjective's other form", {{"MERA", "Pura e semplice"}, {"PURO", "Senza macchia"}}, {"lemma-in-clue"}},
        {"a lighthouse is no form of fare", {{"FARO", "Lo fa brillare il guardiano"}}, {}},
        {"a truncation clued by its word", {{"AVER", "Avere, in breve"}}, {}},
        {"two passati remoti", {{"ANDAI", "Mi mossi"}, {"VIDE", "Scorse"}}, {"rare-tense"}},
        {"one passato remoto", {{"ANDAI", "Mi mossi"}}, {}},
        {"poetry unmarked", {{"OVE", "Dove"}}, {"literary"}},
        {"poetry marked", {{"OVE", "Dove, in poesia"}}, {}},
        {"a pronoun by its grammar", {{"IO", "Prima persona singolare"}}, {"pronoun-grammar"}},
        {"a pronoun by a device", {{"IO", "Le vocali di Pio"}}, {}},
    };
    for (const GridCase& c : cases)
        EXPECT_EQ(rulesOf(validator::checkLemmas(across(c.words), lexicons(), nullptr)), c.rules) << c.name;
}

TEST(LemmaChecks, ARefusalNamesThePuzzleTheCellTheWordsAndTheRule) {
    const auto errors = validator::checkLemmas(across({{"SCUSA", "Si chiede dopo aver urtato qualcuno"}, {"URTI", "Colpi"}}),
                                               lexicons(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // The refusal is placed on the answer that is given away, not on the clue that does it. It
    // quotes that clue, the form found in it and the lemma both share. URTI is the second answer,
    // below a row of blocks, hence 1x3.
    EXPECT_EQ(errors[0], "g.ipuz: 2 Orizzontale URTI (1x3): the clue of 1 Orizzontale SCUSA (1x1) «Si chiede dopo aver "
                         "urtato qualcuno» has URTATO, a form of URTARE [lemma-in-clue]");
}

TEST(GameChecks, NearCopiesAreTheSameWordsInflectedOrAlmostTheSameText) {
    // An inflected word (fu and era, decolla and decollano) or a small word more still makes a
    // copy. Torino and Roma are different words, so the two clues that differ only there are
    // separate.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"Quella della pietra fu preistorica", "Quella della pietra era preistorica", true},
        {"Lo rosicchia il cane", "Li rosicchia il cane", true},
        {"Decolla dalla pista", "Decollano dalla pista", true},
        {"Là dove sorge il sole", "Dove sorge il sole", true},
        {"Sigla di Torino", "Sigla di Roma", false},
        {"Lo rosicchia il cane", "Lo insegue il gatto", false},
    };
    for (const auto& [a, b, copy] : cases)
        EXPECT_EQ(validator::nearCopy(a, b, lexicons().morphology), copy) << a << " / " << b;
}

TEST(GameChecks, CountAcrossTheGame) {
    // IO in two puzzles of three (a third of three is one), the vowels of four names, and a
    // narrower grid after a wider one along the trip.
    std::vector<core::IpuzPuzzle> game = {
        across({{"IO", "Le vocali di Pio"}, {"EE", "Le vocali di Bresciano"}}, "Avventura1-1.ipuz", 6),
        across({{"IO", "Le vocali di Rio"}, {"OE", "Le vocali di Oste"}}, "Avventura1-2.ipuz", 5),
        across({{"ORSO", "Ama il miele"}}, "3classica5x5.ipuz", 5),
    };
    const auto errors = validator::checkGame(game, lexicons());
    // Each rule must be reported exactly once, even though IO occurs in two puzzles and four clues
    // take part in the vowels. The widths 6 and 5 come from the last argument of across(), as the
    // answers have only two letters.
    EXPECT_EQ(rulesOf(errors), (std::multiset<std::string>{"adventure-sizes", "io-share", "vowels-of"}))
        << testing::PrintToString(errors);
}

TEST(GameChecks, OneLemmaInAtMostTwoPuzzlesOfASize) {
    std::vector<core::IpuzPuzzle> game = {across({{"CANE", "Abbaia"}}, "a.ipuz"), across({{"CANI", "Amici a quattro zampe"}}, "b.ipuz"),
                                          across({{"CANE", "Fido"}}, "c.ipuz")};
    const auto errors = validator::checkGame(game, lexicons());
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    // The first two puzzles use up the limit, with CANI counted under CANE, and the third is the
    // one refused. The order of the list therefore decides which puzzle is named.
    EXPECT_EQ(errors[0], "c.ipuz: 1 Orizzontale CANE (1x1): its lemma CANE is also in a.ipuz, b.ipuz, at most two 4x1 "
                         "puzzles [lemma-per-size]");
}

TEST(RuleLists, LetAwaitingAndExceptedRefusalsPassAndNameStaleLines) {
    const validator::RuleList exceptions = validator::parseRuleExceptions(
        "# puzzle, rule, words, why\n"
        "a.ipuz\tsame-lemma\tIL LA\tIL e LA: l'articolo e la nota\n"
        "a.ipuz\tno-such-rule\tX\tperché\n"
        "a.ipuz\tliterary\tOVE\t\n"
        "b.ipuz\trare-tense\tFU\tnessun rifiuto\n",
        "rule-exceptions.txt");
    EXPECT_EQ(exceptions.errors, (std::vector<std::string>{"rule-exceptions.txt:3: unknown rule \"no-such-rule\"",
                                                           "rule-exceptions.txt:4: no reason"}));
    const validator::RuleList awaiting = validator::parseAwaiting(
        "c.ipuz\tnear-copy-clue\tawaiting re-fill\n"
        "d.ipuz\tio-share\tawaiting re-fill\n"
        "c.ipuz\tliterary\tlater\n",
        "awaiting-refill.txt");
    // The third line is the bad one, as its last field is not the expected "awaiting re-fill".
    ASSERT_EQ(awaiting.errors.size(), 1u);
    // One message for each outcome. The first matches the exception for IL and LA; the second has
    // LO instead of LA, so it does not; the third is awaiting; the fourth stays refused because
    // its awaiting line was rejected. The messages carry a folder and the lists only file names,
    // so they are matched by file name.
    const std::vector<std::string> messages = {
        "data/a.ipuz: 3 Verticale LA (1x1): one lemma, IL, with 1 Orizzontale IL (1x1) [same-lemma]",
        "data/a.ipuz: 3 Verticale LO (1x1): one lemma, IL, with 1 Orizzontale IL (1x1) [same-lemma]",
        "data/c.ipuz: 2 Orizzontale ETA (1x3): the clue «x» is a near copy of «y» [near-copy-clue]",
        "data/c.ipuz: 2 Orizzontale OVE (1x3): a word of poetry [literary]",
    };
    const validator::Sorted s = validator::sortRefusals(messages, exceptions, &awaiting);
    EXPECT_EQ(s.excepted, (std::vector<std::string>{messages[0]}));
    EXPECT_EQ(s.awaiting, (std::vector<std::string>{messages[2]}));
    EXPECT_EQ(s.refused, (std::vector<std::string>{messages[1], messages[3]}));
    // Only well-formed lines can be stale: those already rejected as errors are not named a second
    // time.
    EXPECT_EQ(s.stale, (std::vector<std::string>{"rule-exceptions.txt:5: matches no refusal; remove the line",
                                                 "awaiting-refill.txt:2: d.ipuz is no longer refused for io-share; "
                                                 "remove the line"}));
    // The strict check lets nothing wait.
    EXPECT_EQ(validator::sortRefusals(messages, exceptions, nullptr).refused.size(), 3u);
}

}  // namespace

namespace {

TEST(ValidatePuzzles, OneFileStrictOrWithTheRefusalsAwaitingRefill) {
    tooltesting::Scratch scratch;
    // The good fixture with a clue that names PAESI's lemma.
    json doc = json::parse(tooltesting::readFile(INCROCI_SOURCE_DIR "/tests/tools/fixtures/good-10x10.ipuz"));
    // Only the clue of answer 1 is replaced, so the fixture gains exactly one fault: "paese" is
    // the lemma of PAESI.
    for (auto& c : doc["clues"]["Across"])
        if (c[0] == 1) c[1] = "Tira l'aratro in paese";
    const std::string file = scratch.write("game/x.ipuz", doc.dump(2));
    // The entry gives the bare file name, while the program is handed the full path.
    const std::string awaiting = scratch.write("awaiting.txt", "x.ipuz\tlemma-in-clue\tawaiting re-fill\n");
    // The empty exceptions file makes sure that no exception can hide the refusal.
    const std::string common = " --exceptions " + scratch.write("none.txt", "") + " --awaiting " + awaiting + " --file " + file +
                               " " + scratch.file("game");
    const auto waiting = tooltesting::run("validate-puzzles", common, scratch);
    // A refusal that is awaiting does not fail the run, but it is still printed, so it stays
    // visible.
    EXPECT_EQ(waiting.status, 0) << waiting.output;
    EXPECT_NE(waiting.output.find("awaiting re-fill: " + file + ": 19 Orizzontale PAESI (6x6): the clue of 1 Orizzontale BUE"),
              std::string::npos)
        << waiting.output;
    // The arguments are the same, awaiting list included, so the different status is due to
    // --strict alone.
    const auto strict = tooltesting::run("validate-puzzles", common + " --strict", scratch);
    EXPECT_EQ(strict.status, 1) << strict.output;
    // The count of one also shows that the fixture has no other problem.
    EXPECT_NE(strict.output.find("1 puzzle, 1 problem"), std::string::npos) << strict.output;
}

}  // namespace
