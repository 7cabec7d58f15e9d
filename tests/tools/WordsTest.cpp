/*
 * Checks the word handling that the puzzle tools build on: folding text to the A-Z form used in
 * grids, splitting clues into folded words, loading the dictionary and parsing the tab-separated
 * list of extra words. The dictionary test reads the default word list, while the others use text
 * written in the test.
 */
#include "tools/words/Words.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Words, FoldsToGridForm) {
    // Accents are dropped and case is raised, but a character with no A-Z form, such as an
    // apostrophe, a digit or ß, makes the whole result empty instead of being skipped.
    const std::pair<const char*, const char*> cases[] = {
        {"città", "CITTA"}, {"perché", "PERCHE"}, {"Così", "COSI"},   {"più", "PIU"},
        {"caffè", "CAFFE"}, {"però", "PERO"},     {"NAVE", "NAVE"},   {"dell'acqua", ""},
        {"3d", ""},         {"", ""},             {"straße", ""},     {"naïf", "NAIF"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(words::fold(in), out) << in;
}

TEST(Words, SplitsCluesIntoFoldedWords) {
    EXPECT_EQ(words::tokens("Si beve al bar: è il caffè!"),
              (std::vector<std::string>{"SI", "BEVE", "AL", "BAR", "E", "IL", "CAFFE"}));
    // Unlike fold, tokens treats the apostrophe as a separator, so "c'è" gives two words.
    EXPECT_EQ(words::tokens("Nell'acqua c'è..."), (std::vector<std::string>{"NELL", "ACQUA", "C", "E"}));
}

TEST(Words, DictionaryKeepsPlainWordsAndLeavesOutNames) {
    const auto dict = words::loadDictionary(words::kDefaultDictionary);
    // binary_search gives right answers only on a sorted list, which is_sorted below confirms.
    auto has = [&](const char* w) { return std::binary_search(dict.begin(), dict.end(), w); };
    EXPECT_TRUE(has("CITTA"));
    EXPECT_TRUE(has("CASA"));
    EXPECT_FALSE(has("ROMA"));  // listed as Roma: a name
    EXPECT_TRUE(std::is_sorted(dict.begin(), dict.end()));
    // ASSERT stops at the first entry not in folded form, so a bad list does not print a failure
    // for every word.
    for (const std::string& w : dict) ASSERT_EQ(words::fold(w), w);
}

TEST(Words, ExtrasNeedATagAndAReason) {
    const auto list = words::parseExtras(
        "# comment\n"
        "TO\tsigla\tSigla di Torino\n"
        "\n"
        "FE\tsimbolo\tIl simbolo del ferro\n"
        "ROMA\tnome proprio\n"
        "Bar\tstraniero\tanglicismo\n"
        "AMOR\ttroncamento\tAmore, in poesia\n"
        "TO\tsigla\tdi nuovo\n"
        "NOTAG\n",
        "parole-extra.txt");
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].word, "TO");
    EXPECT_EQ(list.entries[0].tag, "sigla");
    EXPECT_EQ(list.entries[0].why, "Sigla di Torino");
    EXPECT_EQ(list.entries[1].word, "AMOR");
    EXPECT_EQ(list.entries[1].line, 7);
    ASSERT_EQ(list.errors.size(), 5u);
    EXPECT_EQ(list.errors[0], "parole-extra.txt:4: FE has tag \"simbolo\", expected one of sigla, nome proprio, "
                              "straniero, troncamento, uso comune");
    EXPECT_EQ(list.errors[1], "parole-extra.txt:5: ROMA has no reason why it belongs in a puzzle");
    EXPECT_EQ(list.errors[2], "parole-extra.txt:6: \"Bar\" is not a word in upper-case A-Z letters");
    // A repeated word keeps its first entry, and the error points back to that line.
    EXPECT_EQ(list.errors[3], "parole-extra.txt:8: TO is already listed at line 2");
    EXPECT_EQ(list.errors[4],
              "parole-extra.txt:9: NOTAG has no tag (one of sigla, nome proprio, straniero, troncamento, uso comune)");
}

}  // namespace
