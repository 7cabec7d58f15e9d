/*
 * Takes the two puzzle counts from the index JSON, keeping the struct's default for an absent key,
 * and finds the counts that a scene's services hold.
 */
#include "core/PuzzleCounts.hpp"

#include "engine/Scene.hpp"
#include "engine/SceneLoader.hpp"

namespace core {

namespace {

int countOf(const nlohmann::json& index, const char* key, int fallback, const std::string& indexPath) {
    if (!index.is_object() || !index.contains(key)) return fallback;
    const nlohmann::json& v = index[key];
    // Read as long long so that a number too big for int fails the range test instead of being cut
    // down; 4.0 fails too, as a floating-point value.
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 1000)
        throw engine::LoadError(indexPath, "", key, "expected a whole number from 1 to 1000");
    return v.get<int>();
}

}  // namespace

PuzzleCounts PuzzleCounts::fromIndex(const nlohmann::json& index, const std::string& indexPath) {
    PuzzleCounts c;
    c.puzzlesPerSize = countOf(index, "puzzlesPerSize", c.puzzlesPerSize, indexPath);
    c.levels = countOf(index, "levels", c.levels, indexPath);
    return c;
}

const PuzzleCounts& puzzleCounts(const engine::Scene& scene) {
    static const PuzzleCounts defaults;
    const PuzzleCounts* given = scene.services().find<const PuzzleCounts>();
    return given ? *given : defaults;
}

}  // namespace core
