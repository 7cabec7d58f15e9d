// What the scene loader and the scene expander share to refuse a file: where in it they are (the
// file, the prefab instance, the object) and the checks of a value that name that place.
#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace engine {

struct LoadContext {
    const std::string& file;
    std::string origin;  // "prefab FILE, instance NAME" for an object that came from a prefab
    std::string object;

    // A LoadError naming the file (and the prefab instance), the object and the field.
    [[noreturn]] void fail(const std::string& field, const std::string& cause) const;
};

// A finite number within a million either way: no place, size or colour of a screen goes beyond.
float checkedNumber(const LoadContext& where, const nlohmann::json& v, const std::string& field);
const std::string& checkedText(const LoadContext& where, const nlohmann::json& v, const std::string& field);
bool checkedBool(const LoadContext& where, const nlohmann::json& v, const std::string& field);
// An object whose keys are all allowed; "where" prefixes the key in the error ("label.colur").
void checkKeys(const LoadContext& where, const nlohmann::json& obj, const std::set<std::string>& allowed,
               const std::string& prefix);

}  // namespace engine
