// Builds a scene from its versioned JSON document, binding behaviour fields through their class tables.
#pragma once

#include "engine/Reflection.hpp"
#include "engine/Scene.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

inline constexpr int kSceneFormatVersion = 1;

// Names the file, the object and the field at fault.
struct LoadError : std::runtime_error {
    LoadError(const std::string& file, const std::string& object, const std::string& field, const std::string& cause);
};

class SceneLoader {
public:
    explicit SceneLoader(const BehaviourRegistry& registry) : registry_(registry) {}

    std::unique_ptr<Scene> load(const nlohmann::json& doc, const std::string& file, const std::string& sceneName,
                                Services& services) const;
    std::unique_ptr<Scene> loadFile(const std::string& path, const std::string& sceneName, Services& services) const;

    // Converts a JSON value to a field of the given type; refs are resolved in the scene.
    FieldValue toFieldValue(const FieldInfo& field, const nlohmann::json& value, const Scene& scene,
                            const std::string& file, const std::string& object) const;

private:
    const BehaviourRegistry& registry_;
};

nlohmann::json readJsonFile(const std::string& path);

}  // namespace engine
