// Documents nested too deep to walk: refused while parsing and before any recursive walk.
// Header-only, so the stand-alone ipuz reader can use it without the engine library.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// No scene, prefab, style sheet or puzzle comes near this. Copying, comparing, printing or
// expanding a document recurses once per level, so a deeper one would exhaust the stack.
inline constexpr int kMaxJsonDepth = 200;

struct JsonTooDeep : std::runtime_error {
    JsonTooDeep() : std::runtime_error("the document nests more than " + std::to_string(kMaxJsonDepth) + " levels deep") {}
};

// Parses text as JSON; throws JsonTooDeep as soon as a list or object opens deeper than
// kMaxJsonDepth (nothing deeper is ever built), and the library's exceptions for bad syntax.
template <class Input>
nlohmann::json parseJsonBounded(Input&& input) {
    const nlohmann::json::parser_callback_t refuseDeep = [](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw JsonTooDeep();
        return true;
    };
    return nlohmann::json::parse(std::forward<Input>(input), refuseDeep);
}

// Whether any value of doc lies more than `limit` lists or objects down, found without recursion.
inline bool nestsDeeperThan(const nlohmann::json& doc, int limit = kMaxJsonDepth) {
    std::vector<std::pair<const nlohmann::json*, int>> todo{{&doc, 0}};
    while (!todo.empty()) {
        const auto [v, depth] = todo.back();
        todo.pop_back();
        if (!v->is_structured()) continue;
        if (depth >= limit) return true;
        for (const nlohmann::json& child : *v)
            if (child.is_structured()) todo.emplace_back(&child, depth + 1);
    }
    return false;
}

}  // namespace engine
