// A record of the history: its text and back, and texts that are not records.
#include "core/VoceStorico.hpp"

#include <gtest/gtest.h>

namespace {

// Fills one valid record, which the tests write out with testo() and read back with leggi(). One
// test compares the fields after the round trip; the other damages the text in one place at a time
// and expects leggi() to give nothing.
core::VoceStorico esempio() {
    core::VoceStorico v;
    v.giorno = "2027-01-03";
    v.scena = "2classica10x10";
    v.titolo = "Asso nella manica";
    v.dimensione = "10x10";
    v.modalita = "classica";
    v.secondi = 275;
    v.controlla = 3;
    v.segnaErrori = 1;
    v.rivelate = 2;
    v.stelle = 3;
    return v;
}

TEST(VoceStorico, ReadsBackWhatItWrites) {
    core::VoceStorico v = esempio();
    // Tabs separate the fields, so a tab or line break inside the title is written as a space and
    // does not come back.
    v.titolo = "Con\tun tab e\nun a capo";
    const auto back = core::VoceStorico::leggi(v.testo());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->titolo, "Con un tab e un a capo");
    EXPECT_EQ(back->giorno, v.giorno);
    EXPECT_EQ(back->scena, v.scena);
    EXPECT_EQ(back->dimensione, v.dimensione);
    EXPECT_EQ(back->modalita, v.modalita);
    EXPECT_EQ(back->secondi, 275);
    EXPECT_EQ(back->controlla, 3);
    EXPECT_EQ(back->segnaErrori, 1);
    EXPECT_EQ(back->rivelate, 2);
    EXPECT_EQ(back->stelle, 3);
}

TEST(VoceStorico, RefusesTextsThatAreNotItsRecords) {
    const std::string good = esempio().testo();
    // Splits the good text at its tabs, replaces the field at a position counted from 0, and joins
    // it again, so each text differs from a valid one in a single field.
    auto with = [&](int field, const std::string& value) {
        std::vector<std::string> f;
        size_t from = 0, tab;
        while ((tab = good.find('\t', from)) != std::string::npos) {
            f.push_back(good.substr(from, tab - from));
            from = tab + 1;
        }
        f.push_back(good.substr(from));
        f[field] = value;
        std::string t;
        for (size_t i = 0; i < f.size(); ++i) t += (i ? "\t" : "") + f[i];
        return t;
    };
    ASSERT_TRUE(core::VoceStorico::leggi(good));
    // Besides wrong values there is one field too many, one too few, a day that February lacks,
    // and a number too large for 32 bits.
    const std::string bad[] = {"", "rubbish", good + "\tin piu", good.substr(0, good.rfind('\t')),
                               with(0, "s2"), with(1, "2027-02-30"), with(2, ""), with(3, "7x7"),
                               with(5, "-4"), with(5, "12a"), with(5, "99999999999"), with(9, "0"), with(9, "4")};
    for (const std::string& text : bad) EXPECT_FALSE(core::VoceStorico::leggi(text)) << text;
}

}  // namespace
