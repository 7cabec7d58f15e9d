// fill-grid's ranking by everyday use: which words weigh less, and which fill wins.
#include "tools/filler/Filler.hpp"
#include "tools/filler/WordSources.hpp"
#include "tools/validator/Lexicons.hpp"

#include <gtest/gtest.h>

namespace {

const validator::Lexicons& lexicons() {
    static const validator::Lexicons l = validator::loadLexicons(INCROCI_LEXICON_DIR, INCROCI_LITERARY);
    return l;
}

double weight(const std::string& w, bool literary = false, bool truncation = false) {
    return filler::lexiconWeight(w, 0.7, lexicons().frequency, lexicons().morphology, literary, truncation);
}

TEST(Ranking, RareFormsTruncationsVariantsAndPoetryWeighLessButStay) {
    struct Case {
        const char* common;
        const char* rarer;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"CASA", "ARNIA"},     // everyday before unlisted
             {"CANTO", "CANTAI"},   // passato remoto
             {"CANTA", "CANTASSE"}, // imperfect subjunctive
             {"MARE", "MAR"},       // truncation
             {"OLI", "OLII"},       // variant spelling
         })
        EXPECT_GT(weight(c.common), weight(c.rarer)) << c.common << " / " << c.rarer;
    EXPECT_GT(weight("DOVE"), weight("OVE", true));
    EXPECT_GT(weight("OVE"), weight("OVE", true));
    for (const char* w : {"CANTAI", "MAR", "OLII", "SVANII"}) EXPECT_GT(weight(w), 0) << w;
}

TEST(Ranking, TheFillWhoseRarestWordIsMostCommonWins) {
    // Two fills of a square: ABCD, all of weight 1, and EFGH, three words of weight 3 and one of
    // 0.2. EFGH has the greater total; ABCD the better rarest word.
    filler::Lexicon lexicon;
    for (const char* w : {"AB", "CD", "AC", "BD"}) lexicon.add(w, 1);
    for (const char* w : {"EF", "GH", "EG"}) lexicon.add(w, 3);
    lexicon.add("FH", 0.2);
    const filler::Index index(lexicon);
    filler::FillOptions o;
    o.tries = 30;
    const filler::FillResult r = filler::fill(index, filler::parsePattern("..\n..\n", "square"), o);
    ASSERT_EQ(r.status, filler::FillResult::Status::Filled) << r.message;
    EXPECT_EQ(r.grid[0], 'A');
}

}  // namespace
