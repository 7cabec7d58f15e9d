#include "tools/validator/LemmaChecks.hpp"

#include "tools/validator/Validator.hpp"
#include "tools/words/Words.hpp"

#include <algorithm>
#include <set>

namespace validator {

namespace {

using Kind = words::Reading::Kind;

bool vowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

bool startsWith(const std::string& w, const std::string& p) { return w.size() >= p.size() && w.compare(0, p.size(), p) == 0; }

bool isFunctionWord(const words::Morphology& m, const std::string& w) {
    for (const words::Reading& r : m.readings(w))
        if (r.kind == Kind::Function) return true;
    return false;
}

// The auxiliaries are the grammar of every clue: "è" in a clue gives away no SONO.
bool isAuxiliary(const std::string& lemma) { return lemma == "ESSERE" || lemma == "AVERE"; }

// The lemmas of a word that tell its family: not the article's or the auxiliary's. A word that
// is a lemma itself is taken as such (FARO the lighthouse, not a form of FARE; SOLE the sun),
// with the verb of an adjective that is a participle (URTATO).
std::vector<std::string> familyLemmas(const words::Morphology& m, const std::string& w) {
    std::vector<std::string> out;
    const auto& rs = m.readings(w);
    bool isLemma = false, isNoun = false;
    for (const words::Reading& r : rs) {
        isLemma = isLemma || (r.lemma == w && r.kind != Kind::Function);
        isNoun = isNoun || (r.lemma == w && r.kind == Kind::Noun);
    }
    for (const words::Reading& r : rs) {
        if (r.kind == Kind::Function || isAuxiliary(r.lemma)) continue;
        // URTATO the adjective is the participle of URTARE; UNITA the noun is no form of UNIRE.
        const bool participle = !isNoun && r.tense.rfind("part.", 0) == 0;
        if (!isLemma || r.lemma == w || participle) out.push_back(r.lemma);
    }
    if (rs.empty()) out.push_back(w);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::string sharedLemma(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (const std::string& x : a)
        if (std::binary_search(b.begin(), b.end(), x)) return x;
    return "";
}

std::string quote(const std::string& s) { return "«" + s + "»"; }

bool isPronounOrArticle(const std::string& w) {
    static const std::set<std::string> all = {
        "IL", "LO", "LA", "I", "GLI", "LE", "UN", "UNO", "UNA", "IO", "TU", "EGLI", "ELLA", "ESSO", "ESSA", "NOI", "VOI",
        "ESSI", "ESSE", "LORO", "LUI", "LEI", "ME", "TE", "SE", "MI", "TI", "SI", "CI", "VI", "NE", "LI"};
    return all.count(w) != 0;
}

// A clue that says the word is of poetry or old prose.
bool marksLiterary(const std::vector<std::string>& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::string& w = t[i];
        for (const char* p : {"POETIC", "POESI", "LETTERAR", "ANTIC", "ARCAIC", "AULIC", "LIRIC", "DANTESC", "VERSI"})
            if (startsWith(w, p)) return true;
        if ((w == "TEMPO" || w == "TEMPI") && i > 0 && (t[i - 1] == "UN" || t[i - 1] == "ALTRI")) return true;
    }
    return false;
}

}  // namespace

std::string familyStem(const std::string& w) {
    std::string s = w;
    for (const char* e : {"ARE", "ERE", "IRE"}) {
        const std::string end = e;
        if (s.size() >= end.size() + 2 && s.compare(s.size() - end.size(), end.size(), end) == 0) {
            s.resize(s.size() - end.size());
            return s;
        }
    }
    while (s.size() > 1 && vowel(s.back())) s.pop_back();
    return s;
}

namespace {

// What may follow a shared stem in a word of its family: an ending, or a suffix that makes a
// word of another word (BAGN-INO, BAGN-ANTE, NUMER-OSO), then an ending. CONT-RARIO is no family.
bool familyTail(const std::string& tail) {
    static const char* const suffixes[] = {
        "", "IN", "ETT", "ELL", "ON", "ACC", "ANT", "ENT", "IER", "AI", "ARI", "ATOR", "ATRIC", "ITOR", "IZI",
        "ZION", "SION", "AZION", "MENT", "OS", "AL", "IL", "EVOL", "ABIL", "IBIL", "IST", "ISM", "IT", "AT", "UT",
        "ER", "ERI", "IC", "ES", "IAN", "EZZ", "ANZ", "ENZ", "UR", "ATUR", "OTT", "UCC", "AGGI", "ATIC", "IV",
        "ARIN", "ICIN", "ACCHI", "AND", "END", "ESS", "ISS", "ASS", "EGGI", "IZZ", "IFIC"};
    for (const char* s : suffixes) {
        const std::string suffix = s;
        if (!startsWith(tail, suffix)) continue;
        bool vowelsOnly = true;
        for (std::size_t i = suffix.size(); i < tail.size(); ++i) vowelsOnly = vowelsOnly && vowel(tail[i]);
        if (vowelsOnly) return true;
    }
    return false;
}

}  // namespace

bool shareStem(const std::string& a, const std::string& b) {
    auto covers = [](const std::string& x, const std::string& y) {
        const std::string s = familyStem(x);
        if (s.size() < 4) return false;
        if (startsWith(y, s)) return familyTail(y.substr(s.size()));
        // TRAM, TRANVIERE: Italian writes N for M before V.
        if (s.back() == 'M' && y.size() > s.size() && !vowel(y[s.size()]))
            return startsWith(y, s.substr(0, s.size() - 1) + "N");
        return false;
    };
    return covers(a, b) || covers(b, a);
}

std::vector<std::string> checkLemmas(const core::IpuzPuzzle& p, const Lexicons& lex, const StemExceptions* stems) {
    std::vector<std::string> errors;
    auto error = [&](const std::string& where, const std::string& cause, const char* rule) {
        errors.push_back(p.file + ": " + where + ": " + cause + " [" + rule + "]");
    };
    const words::Morphology& m = lex.morphology;
    const std::vector<core::IpuzWord> words = core::wordsOf(p);

    // Two answers of one lemma: VADO and VAI, IL and LA. The stem check already names the
    // plain twins (IRA/IRE); this adds the irregular ones.
    for (std::size_t a = 0; a < words.size(); ++a)
        for (std::size_t b = a + 1; b < words.size(); ++b) {
            const std::string& x = words[a].answer;
            const std::string& y = words[b].answer;
            if (x == y || sameStem(x, y) || (stems && stems->allows(x, y))) continue;
            const std::string lemma = m.lemma(x);
            if (lemma != m.lemma(y)) continue;
            error(wordName(words[b]), "one lemma, " + lemma + ", with " + wordName(words[a]) +
                                          "; if they are truly different words, list \"" + x + " " + y +
                                          "\" in radici-diverse.txt",
                  "same-lemma");
        }

    // An answer's family in a clue of the grid, its own or another's.
    for (const core::IpuzWord& answer : words) {
        if (isFunctionWord(m, answer.answer)) continue;
        const std::vector<std::string> family = familyLemmas(m, answer.answer);
        if (family.empty()) continue;
        std::set<std::string> reported;
        for (const core::IpuzWord& clued : words) {
            const std::vector<std::string> tokens = words::tokens(clued.clue);
            // A truncation is clued by its whole word: «Avere, in breve» (AVER).
            const bool truncation = &clued == &answer && tokens.size() >= 2 && tokens[tokens.size() - 2] == "IN" &&
                                    tokens.back() == "BREVE";
            for (const std::string& t : tokens) {
                if (truncation && startsWith(t, answer.answer)) continue;
                // The answer itself is the plain check's (the answer in its clue, in another clue).
                if (t == answer.answer || isFunctionWord(m, t) || reported.count(t)) continue;
                std::string why;
                if (const std::string shared = sharedLemma(family, familyLemmas(m, t)); !shared.empty()) {
                    why = "a form of " + shared;
                } else {
                    if (shareStem(answer.answer, t)) why = "of the family of " + answer.answer;
                    for (const std::string& f : family)
                        if (why.empty() && shareStem(f, t)) why = "of the family of " + f;
                }
                if (why.empty()) continue;
                reported.insert(t);
                const std::string whose = &clued == &answer ? "its own clue" : "the clue of " + wordName(clued);
                error(wordName(answer), whose + " " + quote(clued.clue) + " has " + t + ", " + why, "lemma-in-clue");
            }
        }
    }

    // The passato remoto and the imperfect subjunctive: one a grid.
    std::vector<const core::IpuzWord*> literaryForms;
    for (const core::IpuzWord& w : words)
        if (m.onlyTenses(w.answer, words::literaryTenses())) literaryForms.push_back(&w);
    if (literaryForms.size() > 1) {
        std::string list;
        for (const core::IpuzWord* w : literaryForms) list += (list.empty() ? "" : ", ") + wordName(*w);
        error(wordName(*literaryForms[1]), std::to_string(literaryForms.size()) +
                                               " answers in the passato remoto or the imperfect subjunctive (" + list +
                                               "), at most one a grid",
              "rare-tense");
    }

    // Words of poetry, and pronouns clued by their grammar.
    for (const core::IpuzWord& w : words) {
        const std::vector<std::string> t = words::tokens(w.clue);
        if (lex.literary.count(w.answer) && !marksLiterary(t))
            error(wordName(w), "a word of poetry or old prose (letterarie.txt) whose clue " + quote(w.clue) +
                                   " does not say so (\"poetico\", \"letterario\", \"antico\", \"un tempo\")",
                  "literary");
        if (!isPronounOrArticle(w.answer)) continue;
        const std::size_t first = !t.empty() && (t[0] == "IL" || t[0] == "L" || t[0] == "UN" || t[0] == "LO") ? 1 : 0;
        const bool headNamed = t.size() > first && (t[first] == "ARTICOLO" || t[first] == "ARTICOLI" ||
                                                     t[first] == "PRONOME" || t[first] == "PRONOMI");
        if (headNamed) continue;  // the plain check names it
        for (const std::string& g : t)
            if (g == "PERSONA" || g == "SINGOLARE" || g == "PLURALE" || g == "PRONOME" || g == "PRONOMI" ||
                g == "ARTICOLO" || g == "ARTICOLI" || g == "DETERMINATIVO" || g == "INDETERMINATIVO") {
                error(wordName(w), "the clue " + quote(w.clue) + " names its grammar (" + g +
                                       "), which fits other words as well",
                      "pronoun-grammar");
                break;
            }
    }
    return errors;
}

}  // namespace validator
