#include "tools/filler/WordSources.hpp"

#include "tools/filler/Commonness.hpp"
#include "tools/words/Words.hpp"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace filler {

namespace {
constexpr double kExtraWeight = 0.02;
constexpr double kPreferred = 20.0;
constexpr double kPreferredForm = 8.0;
// The weight a listed everyday word keeps at least, and its plurals and participles.
constexpr double kPreferredFloor = 0.5;
constexpr double kPreferredFormFloor = 0.3;

bool vowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

bool isFunction(const words::Morphology& m, const std::string& w) {
    for (const words::Reading& r : m.readings(w))
        if (r.kind == words::Reading::Kind::Function) return true;
    return false;
}

}  // namespace

double lexiconWeight(const std::string& w, double form, const words::Frequency& f, const words::Morphology& m,
                     bool literary, bool truncation) {
    // A form no list ranks takes most of its lemma's rank: ANSIE of ANSIA, TROVAI of TROVARE.
    double weight = words::kUnrankedScore * form;
    if (f.everydayRank(w) || f.writtenRank(w)) {
        weight = f.score(w);
    } else if (const std::string lemma = m.lemma(w); lemma != w && (f.everydayRank(lemma) || f.writtenRank(lemma))) {
        weight = kLemmaFactor * f.score(lemma);
    }
    static const std::vector<std::string> rare = {"ind.past", "sub.impf", "sub.pres"};
    if (m.onlyTenses(w, rare)) weight *= kRareFormFactor;
    // A future or conditional of a verb nobody says every day.
    if (m.onlyTenses(w, {"ind.fut", "cond.pres"})) {
        int best = 0;
        for (const words::Reading& r : m.readings(w)) {
            const int rank = f.everydayRank(r.lemma);
            if (rank && (!best || rank < best)) best = rank;
        }
        if (!best || best > 5000) weight *= kRareFormFactor;
    }
    // MAR for MARE, CUOR for CUORE: a word cut before its last vowel.
    if (truncation || (w.size() >= 3 && !vowel(w.back()) && !isFunction(m, w) && !m.known(w) &&
                       (m.known(w + "E") || m.known(w + "O"))))
        weight *= kTruncationFactor;
    // OLII beside OLI: the old plural of a noun in -IO, or a spelling the lexicon lacks.
    if (w.size() >= 4 && w.compare(w.size() - 2, 2, "II") == 0) {
        const std::string modern = w.substr(0, w.size() - 1);
        bool oldPlural = false;
        for (const words::Reading& r : m.readings(w))
            for (const words::Reading& s : m.readings(modern))
                oldPlural = oldPlural || (r.kind == words::Reading::Kind::Noun && s.kind == r.kind && s.lemma == r.lemma);
        if (oldPlural || (!m.known(w) && m.known(modern))) weight *= kVariantFactor;
    }
    if (literary) weight *= kLiteraryFactor;
    return weight;
}

LoadedWords loadWords(const WordSources& sources) {
    LoadedWords out;
    const std::vector<std::string> dict = words::loadDictionary(sources.dictionary);
    const std::vector<double> weights = commonness(dict);
    const bool ranked = !sources.lexicon.empty();
    words::Morphology morphology;
    std::unordered_set<std::string> literary;
    if (ranked) {
        morphology = words::Morphology::load(sources.lexicon);
        out.frequency = words::Frequency::load(sources.lexicon);
        auto ranks = std::make_shared<words::Frequency>(out.frequency);
        morphology.rank = [ranks](const std::string& w) { return ranks->everydayRank(w); };
        if (!sources.literary.empty())
            for (std::string& w : words::loadPlainList(sources.literary)) literary.insert(std::move(w));
    }
    auto weigh = [&](const std::string& w, double form, bool truncation) {
        return ranked ? lexiconWeight(w, form, out.frequency, morphology, literary.count(w) != 0, truncation) : form;
    };
    for (std::size_t i = 0; i < dict.size(); ++i)
        if (weights[i] >= sources.minWeight) out.lexicon.add(dict[i], weigh(dict[i], weights[i], false));
    if (!sources.extras.empty()) {
        words::ExtraList extras = words::loadExtras(sources.extras);
        for (std::string& e : extras.errors) out.warnings.push_back(std::move(e));
        for (const words::Extra& e : extras.entries) {
            if (std::binary_search(dict.begin(), dict.end(), e.word)) continue;  // the dictionary has it: no extra at all
            // A puzzle may take few extras: under the lexicons they weigh as rare words do.
            out.lexicon.add(e.word, ranked ? std::min(kExtraWeight, weigh(e.word, 1.0, e.tag == "troncamento"))
                                           : kExtraWeight);
            out.extras.insert(e.word);
        }
    }
    if (ranked) out.morphology = std::make_shared<const words::Morphology>(morphology);
    for (const std::string& file : sources.prefer) {
        int missing = 0;
        std::string examples;
        for (const std::string& w : words::loadPlainList(file)) {
            const bool listed = std::binary_search(dict.begin(), dict.end(), w) || out.extras.count(w) != 0;
            if (!listed) {
                // A preferred word must still pass the validator, so it has to be in a list.
                if (++missing <= 5) examples += (examples.empty() ? "" : ", ") + w;
                continue;
            }
            if (!ranked) {
                out.lexicon.add(w, kPreferred);
                for (const std::string& f : relatedForms(w, dict)) out.lexicon.add(f, kPreferredForm);
                continue;
            }
            // Under the lexicons a listed word keeps its everyday rank above a floor.
            out.lexicon.add(w, std::max(kPreferredFloor, weigh(w, 1.0, false)));
            for (const std::string& f : relatedForms(w, dict))
                out.lexicon.add(f, std::max(kPreferredFormFloor, weigh(f, 1.0, false)));
        }
        if (missing)
            out.warnings.push_back(file + ": " + std::to_string(missing) +
                                   " words are in neither the dictionary nor the extras and are ignored (" + examples +
                                   (missing > 5 ? ", ..." : "") + ")");
    }
    return out;
}

}  // namespace filler
