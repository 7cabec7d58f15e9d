// The adventure map on a bare scene with every object its fields name, and a world of level scenes
// that only say which one was loaded.
#pragma once

#include "adventure/Avventura.hpp"
#include "app/HeadlessGame.hpp"
#include "app/Registry.hpp"
#include "engine/Engine.hpp"
#include "engine/MemoryStore.hpp"
#include "engine/SceneLoader.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace adventure_test {

// Every object a field of Avventura refers to, named after the field, hidden unless a label.
inline nlohmann::json mapScene() {
    using nlohmann::json;
    json objects = json::array();
    // Keys in extra are written after the defaults and replace them: AdsButton passes active true
    // and so starts shown, while a bare name stays hidden.
    auto add = [&](const std::string& name, json extra = json::object()) {
        json o = {{"name", name}, {"active", false}, {"image", json::object()}};
        for (auto it = extra.begin(); it != extra.end(); ++it) o[it.key()] = it.value();
        objects.push_back(o);
    };
    // No "active" key here, so whether a label shows is left to the loader's default.
    auto label = [&](const std::string& name) { objects.push_back({{"name", name}, {"label", {{"text", ""}}}}); };
    for (const char* n : {"caricamento", "intro", "inserisciNome", "nomeTroppoLungo", "testoFinestra",
                          "avvisoFinireLivellPrecedente", "stelleinsufficenti", "stelleinsufficentiAvv", "shop",
                          "stellaSegretaTrovata", "avventuraCompletata", "iconaTestoTest1Tasto", "iconaTesto2Test2Tasto",
                          "iconaTesto2Test3Tasto", "iconaTestoTest1", "iconaTesto2Test2", "iconaTesto2Test3",
                          "tappaNonDisponibile"})
        add(n);
    for (int i = 1; i <= 5; ++i) add("mappa" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) add("pub" + std::to_string(i));
    add("AdsButton", {{"active", true}, {"rect", {0, 1100, 300, 100}}, {"button", {{"bindings", json::array()}}}});
    // The two rectangles differ on purpose of checking: a trenino moved to treninoPos (120, 640)
    // can be told from one left at 0, 0.
    add("trenino", {{"active", true}, {"rect", {0, 0, 80, 40}}});
    add("treninoPos", {{"rect", {120, 640, 10, 10}}});
    objects.push_back({{"name", "nomeText"}, {"field", {{"text", ""}, {"maxLength", 64}}}});
    for (const char* n : {"testo", "nStelleT", "nStelleT2", "nStelleT3", "nStelleT4", "nStelleT5", "testoiconaTestoTest1",
                          "testoiconaTestoTest2", "testoiconaTestoTest3"})
        label(n);
    // Levels 10 and 11 get no first text and icon pair; 11 has only the second pair from the next
    // loop, and 10 has neither.
    for (int l = 1; l <= 15; ++l) {
        if (l == 10 || l == 11) continue;
        label("testoLivello" + std::to_string(l));
        add("iconaTestoLivello" + std::to_string(l));
    }
    for (int l : {2, 4, 6, 8, 11}) {
        label("testo2Livello" + std::to_string(l));
        add("iconaTesto2Livello" + std::to_string(l));
    }
    // Here 10 and 11 are included: all fifteen levels have an icon, each with its own SetGrey told
    // its level number.
    for (int l = 1; l <= 15; ++l)
        objects.push_back({{"name", "iconaLivello" + std::to_string(l)},
                           {"colour", {0.2, 0.5, 0.9, 1}},
                           {"image", json::object()},
                           {"behaviours", {{{"class", "SetGrey"}, {"fields", {{"livello", l}}}}}}});
    objects.push_back({{"name", "suoni"}, {"behaviours", {{{"class", "SoundsGame"}}}}});
    // StellaSound is given outright because its object is called suoni; the other references are
    // matched by field name, so renaming an object above would break its field.
    objects.push_back({{"name", "Avventura"},
                       {"behaviours", {{{"class", "Avventura"}, {"fieldsByName", true},
                                        {"fields", {{"StellaSound", "suoni"}}}}}}});
    return {{"version", 2}, {"objects", objects}};
}

// "Avventura" is the map; any other name is an empty scene of that name.
struct World : engine::SceneSource {
    explicit World(const engine::BehaviourRegistry& r) : loader(r) {}
    // The map is built anew at each load, so nothing a test did to the earlier scene's objects
    // carries over; what must last goes through the store.
    std::unique_ptr<engine::Scene> load(const std::string& name, engine::Services& s) override {
        if (name == "Avventura") return loader.load(mapScene(), "Avventura.json", name, s);
        return std::make_unique<engine::Scene>(name, s);
    }
    engine::SceneLoader loader;
};

struct Random : engine::Random {
    int next = 0;
    // Both bounds are ignored, so a test must set next to a value that fits the range the game
    // asks for.
    int range(int, int) override { return next; }
};

struct Map {
    Map() {
        services = devices.services(&store, true);
        // Must follow the assignment above, which replaces the whole of services. It points into
        // this same Map, so a copied Map would still use the first one's random.
        services.random = &random;
        // The play-through finds intro at 1 once the name is given and the greeting closed, so the
        // map opens here as for a traveller already on the way.
        store.setInt("intro", 1);
        store.setInt("mappaincorso", 1);
        store.setText("ads", "yes");
    }
    // Kept apart from the constructor so that a test can put stars and level states in the store
    // before the map reads them. A failed start throws, which ends the test with the reason.
    void open() {
        std::string why;
        if (!engine.start("Avventura", why)) throw std::runtime_error(why);
        engine.frame(1.0f / 60);
    }
    // The event is handled by the frame run here, so its effects can be checked on return. To have
    // two operations meet in one frame, queue both on engine directly.
    void call(const std::string& op, engine::Argument arg = {}) {
        engine.queue(engine::InputEvent::call("", "Avventura", op, std::move(arg)));
        engine.frame(1.0f / 60);
    }
    void call(const std::string& op, int n) { call(op, engine::Argument::ofInt(n)); }
    void call(const std::string& op, const char* text) { call(op, engine::Argument::ofText(text)); }
    // The name must be in the current scene, as the result of find is used unchecked; the level
    // scenes World makes hold no objects.
    bool shown(const std::string& name) { return engine.scene()->find(name)->shown(); }
    std::string text(const std::string& name) { return engine.scene()->find(name)->text(); }
    std::string sceneName() { return engine.scene()->name(); }
    adventure::Avventura& map() { return *engine.scene()->find<adventure::Avventura>(); }

    engine::BehaviourRegistry registry = app::gameRegistry();
    World world{registry};
    app::HeadlessGameDevices devices{nullptr, 7};
    engine::MemoryStore store;
    Random random;
    engine::Services services;
    // Members are built in declaration order, so engine comes after the services and world it is
    // given, and world after registry. Keep that order.
    engine::Engine engine{services, world};
};

}  // namespace adventure_test
