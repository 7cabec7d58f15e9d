// The scenes of the game: scene files under data/scenes/, and puzzle scenes composed from the
// board template and an ipuz file listed in data/puzzles/index.json.
#pragma once

#include "engine/Engine.hpp"
#include "engine/SceneLoader.hpp"

#include <map>
#include <string>

namespace core {

struct PuzzleEntry {
    std::string scene;
    std::string file;  // relative to data/puzzles/
    std::string nCruciverba;
    std::string scenaincorso;
};

class SceneLibrary : public engine::SceneSource {
public:
    // Puzzles come from dataDir/puzzles unless another folder is given (tests bring their own).
    SceneLibrary(std::string dataDir, const engine::BehaviourRegistry& registry, std::string puzzlesDir = "");

    std::unique_ptr<engine::Scene> load(const std::string& name, engine::Services& services) override;

    bool isPuzzle(const std::string& name) const { return puzzles_.count(name) != 0; }
    const std::map<std::string, PuzzleEntry>& puzzles() const { return puzzles_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    std::string dataDir_;
    std::string puzzlesDir_;
    engine::SceneLoader loader_;
    std::map<std::string, PuzzleEntry> puzzles_;
};

// A scene name is letters, digits, '-' and '_': it never reaches outside data/scenes/.
bool isSceneName(const std::string& name);

}  // namespace core
