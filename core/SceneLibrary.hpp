// The scenes of the game: scene files under data/scenes/, and puzzle scenes composed from the
// board template and an ipuz file listed in data/puzzles/index.json.
#pragma once

#include "core/PuzzleCounts.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneLoader.hpp"

#include <functional>
#include <map>
#include <string>

namespace core {

struct IpuzPuzzle;

// One line of data/puzzles/index.json.
struct PuzzleEntry {
    std::string scene;
    std::string file;  // relative to data/puzzles/
    std::string nCruciverba;
    std::string scenaincorso;  // the scene tag the board records on completion ("tag" in the index)
    std::string mode;          // "classica" or "Avventura"
};

// Fills a freshly loaded board template with one puzzle (the board's own composer).
using PuzzleComposer = std::function<void(engine::Scene&, const IpuzPuzzle&, const PuzzleEntry&)>;

class SceneLibrary : public engine::SceneSource {
public:
    // Puzzles come from dataDir/puzzles unless another folder is given (tests bring their own).
    SceneLibrary(std::string dataDir, const engine::BehaviourRegistry& registry, PuzzleComposer compose,
                 std::string puzzlesDir = "");

    std::unique_ptr<engine::Scene> load(const std::string& name, engine::Services& services) override;

    bool isPuzzle(const std::string& name) const { return puzzles_.count(name) != 0; }
    const std::map<std::string, PuzzleEntry>& puzzles() const { return puzzles_; }
    const std::string& dataDir() const { return dataDir_; }
    const PuzzleCounts& counts() const { return counts_; }

private:
    std::string dataDir_;
    std::string puzzlesDir_;
    engine::SceneLoader loader_;
    PuzzleComposer compose_;
    std::map<std::string, PuzzleEntry> puzzles_;
    PuzzleCounts counts_;
};

// A scene name is letters, digits, '-' and '_': it never reaches outside data/scenes/.
bool isSceneName(const std::string& name);

}  // namespace core
