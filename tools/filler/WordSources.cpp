/*
 * Builds the weighted word list a fill draws on, from the dictionary, the extras and the preferred
 * lists in turn. Lexicon::add keeps the higher weight when a word comes again, so a later step can
 * raise a word but not lower it. Bad entries become warnings and loading goes on.
 */
#include "tools/filler/WordSources.hpp"

#include "tools/filler/Commonness.hpp"
#include "tools/words/Words.hpp"

#include <algorithm>

namespace filler {

namespace {
constexpr double kExtraWeight = 0.02;
constexpr double kPreferred = 20.0;
constexpr double kPreferredForm = 8.0;
}  // namespace

LoadedWords loadWords(const WordSources& sources) {
    LoadedWords out;
    const std::vector<std::string> dict = words::loadDictionary(sources.dictionary);
    const std::vector<double> weights = commonness(dict);
    for (std::size_t i = 0; i < dict.size(); ++i)
        if (weights[i] >= sources.minWeight) out.lexicon.add(dict[i], weights[i]);
    if (!sources.extras.empty()) {
        words::ExtraList extras = words::loadExtras(sources.extras);
        for (std::string& e : extras.errors) out.warnings.push_back(std::move(e));
        for (const words::Extra& e : extras.entries) {
            // The search needs dict in ascending order. It looks at the whole dictionary, so a
            // word dropped by minWeight does not come back as an extra.
            if (std::binary_search(dict.begin(), dict.end(), e.word)) continue;  // the dictionary has it: no extra at all
            out.lexicon.add(e.word, kExtraWeight);
            out.extras.insert(e.word);
        }
    }
    for (const std::string& file : sources.prefer) {
        int missing = 0;
        std::string examples;
        for (const std::string& w : words::loadPlainList(file)) {
            // Tests dict rather than the lexicon, so a preferred word that minWeight left out is
            // still accepted and added at kPreferred.
            const bool listed = std::binary_search(dict.begin(), dict.end(), w) || out.extras.count(w) != 0;
            if (!listed) {
                // A preferred word must still pass the validator, so it has to be in a list.
                if (++missing <= 5) examples += (examples.empty() ? "" : ", ") + w;
                continue;
            }
            out.lexicon.add(w, kPreferred);
            // A form that is itself preferred ends at 20, not 8, whichever is added first.
            for (const std::string& f : relatedForms(w, dict)) out.lexicon.add(f, kPreferredForm);
        }
        // One warning per list: with 7 missing words it gives the count 7, the first five words
        // and ", ...".
        if (missing)
            out.warnings.push_back(file + ": " + std::to_string(missing) +
                                   " words are in neither the dictionary nor the extras and are ignored (" + examples +
                                   (missing > 5 ? ", ..." : "") + ")");
    }
    return out;
}

}  // namespace filler
