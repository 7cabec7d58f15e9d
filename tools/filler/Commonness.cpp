/*
 * Guesses from spelling alone how common each word of a dictionary is, and derives related forms
 * of a single word. An Analyser first stores the whole dictionary and picks out the infinitives it
 * accepts as verbs. weigh then asks it how well a word reads as a verb form, with or without
 * pronouns, and turns the answer into one weight. The dictionary must be complete before the first
 * word is weighed, because a verb is recognised through other entries. relatedForms works apart
 * from this, with endings and a sorted list. Words are expected in capitals, as the endings are.
 */
#include "tools/filler/Commonness.hpp"

#include <algorithm>
#include <unordered_set>

namespace filler {

namespace {

// An ending that takes the place of the infinitive's last three letters, and the weight of a word
// read that way.
struct Ending {
    const char* text;
    double weight;
};

// Endings of the three regular conjugations, with the weight of a word read as that form.
// Forms a weekly puzzle would use (infinitive, participles, plain present) weigh most; the
// long tenses weigh so little they come up only when nothing else fits.
const Ending kAre[] = {
    {"ARE", 0.6},    {"ATO", 0.5},    {"ATA", 0.5},     {"ATI", 0.45},   {"ATE", 0.45},    {"O", 0.4},
    {"I", 0.35},     {"A", 0.4},      {"IAMO", 0.12},   {"ANO", 0.3},    {"ANDO", 0.2},    {"ANTE", 0.4},
    {"ANTI", 0.35},  {"AVO", 0.12},   {"AVI", 0.1},     {"AVA", 0.15},   {"AVAMO", 0.03},  {"AVATE", 0.03},
    {"AVANO", 0.1},  {"AI", 0.05},    {"ASTI", 0.03},   {"AMMO", 0.03},  {"ASTE", 0.03},   {"ARONO", 0.05},
    {"ERO", 0.06},   {"ERAI", 0.03},  {"ERA", 0.06},    {"EREMO", 0.03}, {"ERETE", 0.03},  {"ERANNO", 0.03},
    {"EREI", 0.03},  {"ERESTI", 0.02}, {"EREBBE", 0.04}, {"EREMMO", 0.02}, {"ERESTE", 0.02}, {"EREBBERO", 0.02},
    {"IATE", 0.03},  {"INO", 0.05},   {"ASSI", 0.03},   {"ASSE", 0.04},  {"ASSIMO", 0.02}, {"ASSERO", 0.02},
};
const Ending kEre[] = {
    {"ERE", 0.6},    {"UTO", 0.5},    {"UTA", 0.5},     {"UTI", 0.45},   {"UTE", 0.45},    {"O", 0.4},
    {"I", 0.35},     {"E", 0.4},      {"IAMO", 0.12},   {"ETE", 0.15},   {"ONO", 0.3},     {"ENDO", 0.2},
    {"ENTE", 0.4},   {"ENTI", 0.35},  {"EVO", 0.12},    {"EVI", 0.1},    {"EVA", 0.15},    {"EVAMO", 0.03},
    {"EVATE", 0.03}, {"EVANO", 0.1},  {"EI", 0.05},     {"ETTI", 0.05},  {"ESTI", 0.03},   {"ETTE", 0.05},
    {"EMMO", 0.03},  {"ESTE", 0.03},  {"ERONO", 0.04},  {"ETTERO", 0.03}, {"ERO", 0.06},   {"ERAI", 0.03},
    {"ERA", 0.06},   {"EREMO", 0.03}, {"ERETE", 0.03},  {"ERANNO", 0.03}, {"EREI", 0.03},  {"ERESTI", 0.02},
    {"EREBBE", 0.04}, {"EREMMO", 0.02}, {"ERESTE", 0.02}, {"EREBBERO", 0.02}, {"A", 0.3},   {"IATE", 0.03},
    {"ANO", 0.25},   {"ESSI", 0.03},  {"ESSE", 0.04},   {"ESSIMO", 0.02}, {"ESSERO", 0.02},
};
// The ISC forms need entries of their own: FINISCO is FIN plus ISCO, which leads back to FINIRE,
// while its bare O would leave the stem FINISC, which leads nowhere.
const Ending kIre[] = {
    {"IRE", 0.6},    {"ITO", 0.5},    {"ITA", 0.5},     {"ITI", 0.45},   {"ITE", 0.45},    {"O", 0.4},
    {"I", 0.35},     {"E", 0.4},      {"ONO", 0.3},     {"ISCO", 0.3},   {"ISCI", 0.25},   {"ISCE", 0.3},
    {"ISCONO", 0.2}, {"IAMO", 0.12},  {"ENDO", 0.2},    {"ENTE", 0.4},   {"ENTI", 0.35},   {"IVO", 0.12},
    {"IVI", 0.1},    {"IVA", 0.15},   {"IVAMO", 0.03},  {"IVATE", 0.03}, {"IVANO", 0.1},   {"II", 0.03},
    {"ISTI", 0.03},  {"IMMO", 0.03},  {"ISTE", 0.03},   {"IRONO", 0.04}, {"IRO", 0.06},    {"IRAI", 0.03},
    {"IRA", 0.06},   {"IREMO", 0.03}, {"IRETE", 0.03},  {"IRANNO", 0.03}, {"IREI", 0.03},  {"IRESTI", 0.02},
    {"IREBBE", 0.04}, {"IREMMO", 0.02}, {"IRESTE", 0.02}, {"IREBBERO", 0.02}, {"A", 0.3},   {"ISCA", 0.15},
    {"ANO", 0.25},   {"ISCANO", 0.05}, {"IATE", 0.03},  {"ISSI", 0.03},  {"ISSE", 0.04},   {"ISSIMO", 0.02},
    {"ISSERO", 0.02},
};

// Pronouns joined to a verb: LAVARSI, DIRGLIELO, PORTANDOLO.
const char* const kClitics[] = {"SI", "LO", "LA", "LI", "LE", "GLI", "NE", "CI", "VI", "MI", "TI",
                                "GLIELO", "GLIELA", "GLIELI", "GLIELE", "GLIENE", "SELO", "SELA", "SENE",
                                "MELO", "TELO", "CELO", "VELO", "MENE", "TENE", "CENE", "VENE"};

// The word must be longer than the ending, so whatever is cut off in front has at least one
// letter. ARE itself does not count as ending in ARE.
bool endsWith(const std::string& w, const std::string& s) {
    return w.size() > s.size() && w.compare(w.size() - s.size(), s.size(), s) == 0;
}

// Holds the dictionary and its verbs. Both sets are filled in the constructor and only read
// afterwards.
class Analyser {
public:
    explicit Analyser(const std::vector<std::string>& dict) : words_(dict.begin(), dict.end()) {
        // A verb is an infinitive whose gerund is listed too: BANDIERE is no verb, CANTARE is.
        for (const std::string& w : dict) {
            // Leaves a stem of at least two letters, the same minimum conjugation asks for.
            // Infinitives of four letters, such as DARE, therefore do not enter the verb set.
            if (w.size() < 5) continue;
            const std::string stem = w.substr(0, w.size() - 3);
            if (endsWith(w, "ARE") && known(stem + "ANDO")) verbs_.insert(w);
            // Both conjugations form the gerund in ENDO: VEDERE needs VEDENDO, SENTIRE needs
            // SENTENDO.
            if ((endsWith(w, "ERE") || endsWith(w, "IRE")) && known(stem + "ENDO")) verbs_.insert(w);
        }
    }

    bool known(const std::string& w) const { return words_.count(w) != 0; }

    // The best weight of the word read as a form of a verb whose infinitive is in the list; 0 if none.
    double asVerb(const std::string& w) const {
        double best = 0;
        best = std::max(best, conjugation(w, kAre, std::size(kAre), "ARE"));
        best = std::max(best, conjugation(w, kEre, std::size(kEre), "ERE"));
        best = std::max(best, conjugation(w, kIre, std::size(kIre), "IRE"));
        return best;
    }

    // A verb with pronouns attached, weighted low: fine words, rarely good answers.
    double asClitic(const std::string& w) const {
        // The first pronoun that gives a reading decides. PORTARGLIELO fails with LO, which leaves
        // PORTARGLIE, and goes on to GLIELO, which leaves PORTAR and so PORTARE: 0.1.
        for (const char* c : kClitics) {
            const std::string p = c;
            if (!endsWith(w, p)) continue;
            const std::string rest = w.substr(0, w.size() - p.size());
            if (rest.size() < 3) continue;
            // An infinitive drops its final E before a pronoun, so the E is put back: LAVARSI
            // gives LAVAR, then LAVARE. The gerund and the ATE, ETE and ITE forms below keep their
            // ending and are looked up as they stand.
            if (verb(rest + "E")) return 0.1;
            if (known(rest) && (endsWith(rest, "ANDO") || endsWith(rest, "ENDO"))) return 0.04;
            if (known(rest) && (endsWith(rest, "ATE") || endsWith(rest, "ETE") || endsWith(rest, "ITE"))) return 0.03;
        }
        return 0;
    }

private:
    double conjugation(const std::string& w, const Ending* endings, std::size_t n, const char* infinitive) const {
        double best = 0;
        // Tries all endings, since several can fit one word. CANTERA ends in A, but CANTERARE is
        // no verb; it also ends in ERA, and CANTARE is one, so the result is 0.06.
        for (std::size_t i = 0; i < n; ++i) {
            const std::string e = endings[i].text;
            if (!endsWith(w, e)) continue;
            const std::string stem = w.substr(0, w.size() - e.size());
            if (stem.size() < 2) continue;
            bool isVerb = verb(stem + infinitive);
            if (!isVerb && (e[0] == 'E' || e[0] == 'I')) {
                // CERCHERO from CERCARE, MANGERO from MANGIARE.
                if (stem.back() == 'H' && stem.size() >= 3 && (stem[stem.size() - 2] == 'C' || stem[stem.size() - 2] == 'G'))
                    isVerb = verb(stem.substr(0, stem.size() - 1) + infinitive);
                if (!isVerb) isVerb = verb(stem + "I" + infinitive);
            }
            if (isVerb) best = std::max(best, endings[i].weight);
        }
        return best;
    }

    bool verb(const std::string& infinitive) const { return verbs_.count(infinitive) != 0; }

    std::unordered_set<std::string> words_;
    std::unordered_set<std::string> verbs_;
};

bool isVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

// Starts from the weight of a plain word, replaces it when a verb reading exists, then only lowers
// it. The smallest table weight is 0.02 and the last factor 0.3 applies once, so the result stays
// above zero.
double weigh(const std::string& w, const Analyser& a) {
    double weight = 0.7;  // a noun, an adjective or a word of its own
    const double verb = a.asVerb(w);
    const double clitic = a.asClitic(w);
    if (verb > 0 || clitic > 0) {
        // A form that is also a noun (PORTA, CANTO) keeps its noun weight only when the plain
        // reading is likely: the verb tables say how likely.
        weight = std::max(verb, clitic);
        // PORTA, 0.4 in the table, rises to 0.55; CANTAVA stays at 0.15 and an infinitive keeps
        // its 0.6.
        if (verb >= 0.3) weight = std::max(weight, 0.55);
    }
    // These are caps: BELLISSIMO falls from 0.7 to 0.08, while a verb form already at 0.02 is left
    // there.
    if (endsWith(w, "ISSIMO") || endsWith(w, "ISSIMA") || endsWith(w, "ISSIMI") || endsWith(w, "ISSIME"))
        weight = std::min(weight, 0.08);
    else if (endsWith(w, "MENTE") && w.size() >= 8)
        weight = std::min(weight, 0.3);
    // Reads the last letter, so an empty word is not allowed. BAR, a plain word ending in a
    // consonant, drops to 0.3.
    if (!isVowel(w.back())) weight = std::min(weight, 0.3);
    for (char c : w)
        if (c == 'J' || c == 'K' || c == 'W' || c == 'X' || c == 'Y') {
            // Applied once however many such letters there are: TAXI goes from 0.7 to 0.21.
            weight *= 0.3;
            break;
        }
    return weight;
}

}  // namespace

std::vector<double> commonness(const std::vector<std::string>& dictionary) {
    Analyser analyser(dictionary);
    std::vector<double> out;
    out.reserve(dictionary.size());
    for (const std::string& w : dictionary) out.push_back(weigh(w, analyser));
    return out;
}

// The word must not be empty, and known must be sorted, because the candidates are looked up by
// binary search. Candidates are built by rule, and those that are no real words drop out in that
// lookup.
std::vector<std::string> relatedForms(const std::string& w, const std::vector<std::string>& known) {
    std::vector<std::string> candidates;
    const std::string stem = w.substr(0, w.size() - 1);
    switch (w.back()) {
    case 'O': candidates = {stem + "I", stem + "A", stem + "E"}; break;
    case 'A': candidates = {stem + "E", stem + "I"}; break;
    case 'E': candidates = {stem + "I"}; break;
    default: break;
    }
    for (const char* inf : {"ARE", "ERE", "IRE"}) {
        if (!endsWith(w, inf)) continue;
        const std::string root = w.substr(0, w.size() - 3);
        // Picks the vowel of the participle: CANTARE gives CANTATO, CREDERE gives CREDUTO, DORMIRE
        // gives DORMITO. The present added after the loop is CANTA, CREDE or DORME.
        const char v = inf[0] == 'A' ? 'A' : inf[0] == 'E' ? 'U' : 'I';
        for (const char* e : {"TO", "TA", "TI", "TE"}) candidates.push_back(root + v + e);
        candidates.push_back(root + (inf[0] == 'A' ? "A" : "E"));
    }
    std::vector<std::string> out;
    for (const std::string& c : candidates)
        if (std::binary_search(known.begin(), known.end(), c)) out.push_back(c);
    return out;
}

}  // namespace filler
