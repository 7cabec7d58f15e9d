/*
 * Refuses bad values in a scene file: each check tests the JSON type first and hands a mismatch to
 * fail, which throws a LoadError and does not return, so the code after a check can rely on the
 * type.
 */
#include "engine/LoadContext.hpp"

#include "engine/SceneLoader.hpp"

#include <cmath>

namespace engine {

void LoadContext::fail(const std::string& field, const std::string& cause) const {
    throw LoadError(origin.empty() ? file : file + " (" + origin + ")", object, field, cause);
}

float checkedNumber(const LoadContext& where, const nlohmann::json& v, const std::string& field) {
    if (!v.is_number()) where.fail(field, "expected a number");
    const double d = v.get<double>();
    // Tested as a double, before the narrowing to float; exactly 1e6 or -1e6 still passes.
    if (!std::isfinite(d) || std::fabs(d) > 1e6) where.fail(field, "number out of range");
    return static_cast<float>(d);
}

// The reference points into v, so it holds only while v lives unchanged.
const std::string& checkedText(const LoadContext& where, const nlohmann::json& v, const std::string& field) {
    if (!v.is_string()) where.fail(field, "expected a text");
    return v.get_ref<const std::string&>();
}

bool checkedBool(const LoadContext& where, const nlohmann::json& v, const std::string& field) {
    if (!v.is_boolean()) where.fail(field, "expected true or false");
    return v.get<bool>();
}

void checkKeys(const LoadContext& where, const nlohmann::json& obj, const std::set<std::string>& allowed,
               const std::string& prefix) {
    if (!obj.is_object()) where.fail(prefix, "expected a JSON object");
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (!allowed.count(it.key())) where.fail(prefix.empty() ? it.key() : prefix + "." + it.key(), "unknown key");
}

}  // namespace engine
