/*
 * Decides whether two answers are forms of one word, by cutting both after a shared stem and
 * looking at what is left, and reads the list of pairs exempt from that rule. sameStem holds the
 * rule; the parser applies it to each entry too, so a pair it would not flag is refused. Faulty
 * lines become messages in the returned list and the rest of the text is still read, whereas a
 * file that cannot be opened throws.
 */
#include "tools/validator/Stems.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

namespace validator {

namespace {

// What follows the stem in the forms of one word. Kept to the regular endings: derived words
// (CASETTA from CASA) are another matter, left to the author.
const std::unordered_set<std::string>& endings() {
    // All endings share one pool, and nothing checks that two of them belong to the same kind of
    // word. CASA and CASO therefore match through CAS with A and O, which is the sort of pair the
    // exception list is for.
    static const std::unordered_set<std::string> all = {
        // nouns and adjectives, with the -CA/-CHE and -GO/-GHI plurals
        "", "A", "E", "I", "O", "HE", "HI",
        // -are
        "ARE", "IAMO", "ATE", "ANO", "AVO", "AVI", "AVA", "AVAMO", "AVATE", "AVANO", "AI", "ASTI", "AMMO", "ASTE",
        "ARONO", "ERO", "ERAI", "ERA", "EREMO", "ERETE", "ERANNO", "EREI", "ERESTI", "EREBBE", "EREMMO", "ERESTE",
        "EREBBERO", "INO", "ASSI", "ASSE", "ASSIMO", "ASSERO", "ANDO", "ANTE", "ANTI", "ATO", "ATA", "ATI",
        // -ere
        "ERE", "ETE", "ONO", "EVO", "EVI", "EVA", "EVAMO", "EVATE", "EVANO", "EI", "ESTI", "ETTI", "ETTE", "ETTERO",
        "EMMO", "ERONO", "ESSI", "ESSE", "ESSIMO", "ESSERO", "ENDO", "ENTE", "ENTI", "UTO", "UTA", "UTI", "UTE",
        // -ire
        "IRE", "ITE", "IVO", "IVI", "IVA", "IVAMO", "IVATE", "IVANO", "II", "ISTI", "IMMO", "ISTE", "IRONO", "IRO",
        "IRAI", "IRA", "IREMO", "IRETE", "IRANNO", "IREI", "IRESTI", "IREBBE", "ITO", "ITA", "ITI", "ISCO", "ISCI",
        "ISCE", "ISCONO", "ISCA", "ISSI", "ISSE",
    };
    return all;
}

bool isPreposition(const std::string& w) {
    static const std::unordered_set<std::string> all = {"A", "DA", "DI", "IN", "SU", "PER", "CON", "TRA", "FRA",
                                                        "AL", "DAL", "DEL", "NEL", "SUL", "COL"};
    return all.count(w) != 0;
}

bool vowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

// UNGO/UNTE, SCELGO/SCELTA: the -ngere and -gliere verbs put T for G in the participle.
bool participleSwap(const std::string& stem, const std::string& x, const std::string& y) {
    // The test for an empty stem must come first, as back() needs at least one character.
    if (stem.empty() || (stem.back() != 'N' && stem.back() != 'L')) return false;
    // Each remainder must be one letter and a vowel: UNGO and UNTE, cut after UN, leave GO and TE.
    if (x.size() != 2 || y.size() != 2 || !vowel(x[1]) || !vowel(y[1])) return false;
    // The G forms are the present's (UNGO, UNGE, UNGI); ALGA beside ALTO is no verb.
    const std::string& g = x[0] == 'G' ? x : y;
    const std::string& t = x[0] == 'G' ? y : x;
    return g[0] == 'G' && t[0] == 'T' && (g[1] == 'O' || g[1] == 'E' || g[1] == 'I');
}

std::string trim(std::string_view s) {
    // Carriage returns are dropped as well, so a file with Windows line ends reads the same.
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return "";
    const auto b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

bool upperWord(const std::string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

bool sameStem(const std::string& a, const std::string& b) {
    if (a == b) return false;
    std::size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
    if (common < 2) return false;
    // Every cut is tried, not just the longest shared prefix, which may swallow part of the
    // ending. AMARE and AMATE share AMA, leaving RE and TE, which are no endings; cut after AM
    // they leave ARE and ATE, and match.
    for (std::size_t k = 2; k <= common; ++k) {
        const std::string stem = a.substr(0, k), x = a.substr(k), y = b.substr(k);
        // A bare stem is a form of the word only beside a vowel ending: UN and UNA, not UN and UNIRE;
        // and a bare preposition is no stem at all: AL beside ALI, DAL beside DALIA.
        if ((x.empty() && y.size() > 1) || (y.empty() && x.size() > 1)) continue;
        if ((x.empty() && isPreposition(a)) || (y.empty() && isPreposition(b))) continue;
        if (endings().count(x) && endings().count(y)) return true;
        if (participleSwap(stem, x, y)) return true;
    }
    return false;
}

const std::vector<std::string>& stemExceptionTags() {
    static const std::vector<std::string> tags = {"significati diversi", "categorie diverse"};
    return tags;
}

// The tests on a line run in order and the first that fails reports it and moves on, so a line
// gives at most one message and later tests can rely on earlier ones.
StemExceptions parseStemExceptions(std::string_view text, const std::string& file) {
    StemExceptions list;
    std::map<std::pair<std::string, std::string>, int> seen;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank lines and comments are skipped, so that messages give the line's
        // true place in the file.
        ++number;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto error = [&](const std::string& cause) {
            list.errors.push_back(file + ":" + std::to_string(number) + ": " + cause);
        };
        std::vector<std::string> fields;
        std::stringstream cut(line);
        for (std::string f; std::getline(cut, f, '\t');) fields.push_back(trim(f));
        // fields[0] exists because the line is trimmed and not empty here.
        std::stringstream pair(fields[0]);
        std::string a, b, more;
        // more stays empty for exactly two words; a third word lands in it and the line is
        // refused.
        pair >> a >> b >> more;
        if (!upperWord(a) || !upperWord(b) || !more.empty() || a == b) {
            error("\"" + fields[0] + "\" is not two different words in upper-case A-Z letters");
            continue;
        }
        const std::string name = a + " " + b;
        const auto& tags = stemExceptionTags();
        if (fields.size() < 2 || std::find(tags.begin(), tags.end(), fields[1]) == tags.end()) {
            error(name + " needs a tag, one of \"significati diversi\", \"categorie diverse\"");
            continue;
        }
        // A tab inside the reason makes a fourth field, which is refused too.
        if (fields.size() != 3 || fields[2].empty()) {
            error(name + " needs one reason why they are different words, after the tag");
            continue;
        }
        if (!sameStem(a, b)) {
            error(name + " do not look like forms of one word: the entry is not needed");
            continue;
        }
        // Sorted the same way as in StemExceptions::allows; the two must agree or lookups would
        // miss. It also makes CASO CASA a repeat of CASA CASO.
        const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
        if (auto it = seen.find(key); it != seen.end()) {
            error(name + " is already listed at line " + std::to_string(it->second));
            continue;
        }
        // Only accepted entries are remembered, so a line refused above does not make a later
        // correct one a repeat.
        seen.emplace(key, number);
        list.pairs.insert(key);
    }
    return list;
}

StemExceptions loadStemExceptions(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // validate does not catch this, so an unreadable list ends the run before any puzzle is
    // checked.
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::stringstream s;
    s << in.rdbuf();
    return parseStemExceptions(s.str(), path);
}

}  // namespace validator
