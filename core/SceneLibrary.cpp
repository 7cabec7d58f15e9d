/*
 * Reads the puzzle index once, at construction, and afterwards builds scenes by name. A bad index
 * entry throws from the constructor, while the puzzle files themselves are opened only in load().
 * There a name is looked up among the puzzles first: a hit is read, checked for playability and
 * composed into a board template, and any other name is tried as a scene file. An invalid name or
 * a missing scene file gives null, whereas a broken puzzle throws LoadError.
 */
#include "core/SceneLibrary.hpp"

#include "core/Ipuz.hpp"
#include "core/Keys.hpp"
#include "core/PlayablePuzzle.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace core {

namespace fs = std::filesystem;

// load() joins the name into a path with no further check, so this test must come first: "menu-2"
// passes, while "", "a/b", "a.json" and names over 64 bytes do not.
bool isSceneName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // std::isalnum needs a value in the unsigned char range; as a plain char, a byte of an
    // accented letter could be negative.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

SceneLibrary::SceneLibrary(std::string dataDir, const engine::BehaviourRegistry& registry, PuzzleComposer compose,
                           std::string puzzlesDir)
    : dataDir_(std::move(dataDir)), puzzlesDir_(puzzlesDir.empty() ? dataDir_ + "/puzzles" : std::move(puzzlesDir)),
      loader_(registry, dataDir_ + "/scenes"), compose_(std::move(compose)) {
    const std::string indexPath = puzzlesDir_ + "/index.json";
    // Without an index the library still serves scene files: puzzles_ stays empty and counts_
    // keeps its defaults.
    if (!fs::exists(indexPath)) return;
    const nlohmann::json index = engine::readJsonFile(indexPath);
    if (!index.contains("puzzles") || !index["puzzles"].is_array())
        throw engine::LoadError(indexPath, "", "puzzles", "expected a list of puzzles");
    counts_ = PuzzleCounts::fromIndex(index, indexPath);
    for (const auto& p : index["puzzles"]) {
        PuzzleEntry e;
        try {
            e.scene = p.at("scene").get<std::string>();
            e.file = p.at("file").get<std::string>();
            e.nCruciverba = p.at("nCruciverba").get<std::string>();
            e.scenaincorso = p.at("tag").get<std::string>();
            e.mode = p.at("mode").get<std::string>();
        } catch (const nlohmann::json::exception& ex) {
            // The entry may not even be an object, so its scene name goes into the error only when
            // it can be read.
            const std::string scene = p.is_object() && p.contains("scene") && p["scene"].is_string()
                                          ? p["scene"].get<std::string>() : "";
            throw engine::LoadError(indexPath, scene, "", std::string("bad puzzle entry: ") + ex.what());
        }
        if (e.mode != keys::modeClassica && e.mode != keys::modeAvventura)
            throw engine::LoadError(indexPath, e.scene, "mode", "expected \"classica\" or \"Avventura\"");
        if (!isSceneName(e.scene)) throw engine::LoadError(indexPath, e.scene, "scene", "not a valid scene name");
        if (e.file.find("..") != std::string::npos || e.file.find('/') == 0)
            throw engine::LoadError(indexPath, e.scene, "file", "puzzle files live under data/puzzles/");
        // A scene listed twice keeps the later entry.
        puzzles_[e.scene] = e;
    }
}

std::unique_ptr<engine::Scene> SceneLibrary::load(const std::string& name, engine::Services& services) {
    if (!isSceneName(name)) return nullptr;
    if (auto it = puzzles_.find(name); it != puzzles_.end()) {
        const PuzzleEntry& entry = it->second;
        const std::string templatePath = dataDir_ + "/scenes/templates/board.json";
        IpuzPuzzle puzzle;
        const std::string puzzlePath = puzzlesDir_ + "/" + entry.file;
        try {
            puzzle = loadIpuz(puzzlePath);
        } catch (const std::exception& e) {
            std::string why = e.what();  // the reader names the file already
            // Drops the path and the two characters ": " after it, because LoadError is given the
            // path separately.
            if (why.rfind(puzzlePath + ": ", 0) == 0) why.erase(0, puzzlePath.size() + 2);
            throw engine::LoadError(puzzlePath, "", "", why);
        }
        // A puzzle that cannot be won is not started: the player would be stuck in it, or paid for nothing.
        if (const auto faults = playabilityFaults(puzzle); !faults.empty())
            throw engine::LoadError(puzzlePath, "", "", "the puzzle cannot be played: " + describeFaults(faults));
        // Each mode plays on its own variant of the template.
        auto scene = loader_.loadFileCached(templatePath, name, services, entry.mode);
        // A LoadError goes on unchanged, keeping its own details; another standard exception is
        // wrapped so that the error names the puzzle file.
        try {
            if (compose_) compose_(*scene, puzzle, entry);
        } catch (const engine::LoadError&) {
            throw;
        } catch (const std::exception& e) {
            throw engine::LoadError(puzzlePath, "", "", std::string("cannot compose the puzzle: ") + e.what());
        }
        return scene;
    }
    const std::string path = dataDir_ + "/scenes/" + name + ".json";
    if (!fs::exists(path)) return nullptr;
    return loader_.loadFileCached(path, name, services);
}

}  // namespace core
