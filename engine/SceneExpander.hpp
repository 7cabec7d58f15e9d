// Turns a version-2 scene document (prefabs, repetition, styles, relative layout) into plain objects
// with absolute rectangles, which the scene loader then builds.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace engine {

// Where prefabs and styles live: scenesDir/prefabs/NAME.json and scenesDir/styles.json.
class SceneExpander {
public:
    explicit SceneExpander(std::string scenesDir) : scenesDir_(std::move(scenesDir)) {}

    // The expanded objects, top-level first; each carries its absolute "rect" and, when it came
    // from a prefab, an "$origin" text naming the prefab file and the instance for error messages.
    // A document with "params" is a template: its texts may hold ${name}, given by the named one of
    // its "variants" (an empty variant takes the parameters' defaults).
    nlohmann::json expand(const nlohmann::json& doc, const std::string& file, const std::string& variant = "");

private:
    struct Styles {
        nlohmann::json colours = nlohmann::json::object();
        nlohmann::json text = nlohmann::json::object();
        nlohmann::json boxes = nlohmann::json::object();
    };
    const Styles& styles(const std::string& file);
    const nlohmann::json& prefab(const std::string& name, const std::string& file, const std::string& object);

    friend struct Expansion;
    std::string scenesDir_;
    std::unique_ptr<Styles> styles_;
    std::map<std::string, nlohmann::json> prefabs_;
};

}  // namespace engine
