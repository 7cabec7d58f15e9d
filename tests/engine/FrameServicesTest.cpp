// What a front end plugs into the engine: frame services stepped once a frame after the timed waits
// and asked when they next need one, services found by their type, settings by name, and what a
// scene keeps alive for its hooks.
#include "engine/Engine.hpp"
#include "engine/MemoryStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string>* journal = nullptr;

struct Ticker : engine::FrameService {
    explicit Ticker(std::string name) : name(std::move(name)) {}
    void frameStep(double frameTime) override { journal->push_back(name + " " + std::to_string(frameTime).substr(0, 4)); }
    double nextFrameIn() const override { return next; }
    std::string name;
    double next = engine::kNoFrame;
};

struct CountingStore : engine::MemoryStore {
    void commit() override {
        journal->push_back("commit");
        MemoryStore::commit();
    }
};

struct Empty : engine::SceneSource {
    std::unique_ptr<engine::Scene> load(const std::string& name, engine::Services& s) override {
        return std::make_unique<engine::Scene>(name, s);
    }
};

struct FrameServicesTest : testing::Test {
    FrameServicesTest() {
        journal = &lines;
        services.store = &store;
    }
    std::vector<std::string> lines;
    CountingStore store;
    engine::Services services;
    Empty source;
};

TEST_F(FrameServicesTest, SteppedOnceAFrameAfterTheWaitsAndBeforeTheCommit) {
    Ticker a("a"), b("b");
    services.addFrameService(a);
    services.addFrameService(b);
    services.addFrameService(a);  // once is enough
    engine::Engine engine(services, source);
    std::string why;
    ASSERT_TRUE(engine.start("Prova", why)) << why;
    engine.scene()->after(0.1f, [] { journal->push_back("wait"); });
    engine.frame(0.25);
    EXPECT_EQ(lines, (std::vector<std::string>{"wait", "a 0.25", "b 0.25", "commit"}));

    lines.clear();
    services.removeFrameService(a);
    engine.frame(0.5);
    EXPECT_EQ(lines, (std::vector<std::string>{"b 0.50", "commit"}));
}

TEST_F(FrameServicesTest, TheSoonestServiceSetsTheNextFrame) {
    Ticker a("a"), b("b");
    services.addFrameService(a);
    services.addFrameService(b);
    engine::Engine engine(services, source);
    std::string why;
    ASSERT_TRUE(engine.start("Prova", why)) << why;
    engine.frame(0.1);
    engine.frame(0.1);  // the scene has begun: only what is due asks for frames now
    EXPECT_EQ(engine.nextFrameIn(), engine::kNoFrame);
    a.next = 2;
    b.next = 0.5;
    EXPECT_DOUBLE_EQ(engine.nextFrameIn(), 0.5);
    services.removeFrameService(b);
    EXPECT_DOUBLE_EQ(engine.nextFrameIn(), 2);
}

struct Counter {
    int value = 0;
};
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

TEST(EngineServices, FoundByTheTypeTheyWereGivenAsAndSettingsByName) {
    engine::Services services;
    EXPECT_EQ(services.find<Counter>(), nullptr);
    Counter one, two;
    services.provide(&one);
    services.provide(&two);  // the later one of a type replaces the first
    EXPECT_EQ(services.find<Counter>(), &two);
    Derived d;
    services.provide<Base>(&d);
    EXPECT_EQ(services.find<Base>(), &d);
    EXPECT_EQ(services.find<Derived>(), nullptr) << "found as the type it was provided as";

    EXPECT_EQ(services.setting("gameId"), "");
    services.setSetting("gameId", "prova");
    EXPECT_EQ(services.setting("gameId"), "prova");
}

// A listener kept by its scene is freed only once the scene's hooks have taken it off its service.
TEST(EngineServices, WhatASceneKeepsOutlivesItsHooks) {
    engine::Services services;
    std::vector<std::string> ran;
    struct Kept {
        explicit Kept(std::vector<std::string>* r) : ran(r) {}
        ~Kept() { ran->push_back("freed"); }
        std::vector<std::string>* ran;
    };
    {
        engine::Scene scene("Prova", services);
        auto kept = std::make_shared<Kept>(&ran);
        scene.onLeave([&ran] { ran.push_back("hook"); });
        scene.keep(kept);
        kept.reset();
        EXPECT_TRUE(ran.empty());
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"hook", "freed"}));
}

}  // namespace
