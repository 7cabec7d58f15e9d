// A menu scene run by the real frame loop, on a memory store, with the scene changes it asks for recorded.
#pragma once

#include "app/HeadlessGame.hpp"
#include "app/Registry.hpp"
#include "core/MenuIniziale.hpp"
#include "engine/Engine.hpp"
#include "engine/MemoryStore.hpp"
#include "engine/SceneLoader.hpp"
#include "menu/Menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct MenuGame {
    // "Menu" is the given scene file; any other name is recorded and is not a scene.
    struct Source : engine::SceneSource {
        Source(const engine::BehaviourRegistry& r, std::string f) : loader(r), file(std::move(f)) {}
        std::unique_ptr<engine::Scene> load(const std::string& name, engine::Services& services) override {
            asked.push_back(name);
            if (name != "Menu") return nullptr;
            return loader.loadFile(file, name, services);
        }
        engine::SceneLoader loader;
        std::string file;
        std::vector<std::string> asked;
    };

    explicit MenuGame(bool developerBuild = true,
                      std::string file = INCROCI_SOURCE_DIR "/tests/fixtures/scenes/MenuProva.json")
        : source(registry, std::move(file)) {
        services = devices.services(&store, developerBuild);
        core::writeFirstRunValues(store);
        store.setText("posizioneMenu", "MenuPrincipale");
        store.setText("modalita", "classica");
        store.setInt("tutorial", 0);
    }

    // Starts the menu and runs its first frame.
    void start() {
        std::string why;
        if (!engine.start("Menu", why)) throw std::runtime_error(why);
        source.asked.clear();
        engine.frame(1.0f / 60);
    }
    void frame() { engine.frame(1.0f / 60); }
    void call(const std::string& op, engine::Argument arg = {}) {
        engine.queue(engine::InputEvent::call("", "Menu", op, std::move(arg)));
        frame();
    }
    void call(const std::string& op, const std::string& text) { call(op, engine::Argument::ofText(text)); }
    void tap(const std::string& name) {
        engine::Object& o = object(name);
        if (!o.button || !o.button->tappable || !o.shown()) throw std::runtime_error(name + " cannot be tapped");
        engine.queue(engine::InputEvent::tap(name));
        frame();
    }
    void key(const std::string& name) {
        engine.queue(engine::InputEvent::key(name));
        frame();
    }

    engine::Object& object(const std::string& name) const {
        engine::Object* o = engine.scene()->find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    bool shown(const std::string& name) const { return object(name).shown(); }
    menu::Menu& menu() const { return *engine.scene()->find<menu::Menu>(); }
    // The scenes asked for since the start, the menu's own reloads included.
    const std::vector<std::string>& asked() const { return source.asked; }

    engine::BehaviourRegistry registry = app::gameRegistry();
    app::HeadlessGameDevices devices{nullptr, 7};
    engine::MemoryStore store;
    engine::Services services;
    Source source;
    engine::Engine engine{services, source};
};
