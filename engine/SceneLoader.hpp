// Builds a scene from its versioned JSON document, binding behaviour fields through their class tables.
#pragma once

#include "engine/Reflection.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneExpander.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Version 2 adds prefabs, styles and places relative to the parent; version 1 files still load.
inline constexpr int kSceneFormatVersion = 2;

// Names the file, the object and the field at fault.
struct LoadError : std::runtime_error {
    LoadError(const std::string& file, const std::string& object, const std::string& field, const std::string& cause);
};

class SceneLoader {
public:
    // Prefabs and styles are looked up under scenesDir (data/scenes); without one a scene cannot use them.
    explicit SceneLoader(const BehaviourRegistry& registry, std::string scenesDir = "")
        : registry_(registry), expander_(std::move(scenesDir)) {}

    // Every failure, whatever its cause, is a LoadError that names the file.
    // variant names one of a template's parameter sets (see SceneExpander::expand).
    std::unique_ptr<Scene> load(const nlohmann::json& doc, const std::string& file, const std::string& sceneName,
                                Services& services, const std::string& variant = "") const;
    std::unique_ptr<Scene> loadFile(const std::string& path, const std::string& sceneName, Services& services) const;
    // The same, for a file read again and again (the board template, the menu): read and expanded
    // once, and again only when the file changes.
    std::unique_ptr<Scene> loadFileCached(const std::string& path, const std::string& sceneName,
                                          Services& services, const std::string& variant = "") const;

    // Converts a JSON value to a field of the given type; refs are resolved in the scene.
    FieldValue toFieldValue(const FieldInfo& field, const nlohmann::json& value, const Scene& scene,
                            const std::string& file, const std::string& object) const;

private:
    std::unique_ptr<Scene> build(const nlohmann::json& objects, const std::string& file, const std::string& sceneName,
                                 Services& services) const;
    // The document's objects, checked and, for version 2, expanded into a plain tree.
    nlohmann::json objectsOf(const nlohmann::json& doc, const std::string& file, const std::string& variant) const;

    const BehaviourRegistry& registry_;
    mutable SceneExpander expander_;  // styles and prefabs, read once a run
    struct Cached {
        std::filesystem::file_time_type stamp;
        nlohmann::json objects;
        nlohmann::json shapes;  // the scene's other layouts, read when each scene is built
    };
    mutable std::map<std::string, Cached> cache_;
};

nlohmann::json readJsonFile(const std::string& path);

}  // namespace engine
