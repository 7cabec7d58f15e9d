// The frame: input, then Start of new behaviours, then Update, waits, scene change, commit.
#include "economy/SceneAdverts.hpp"
#include "economy/ScriptedAdverts.hpp"
#include "engine/Engine.hpp"
#include "engine/MemoryStore.hpp"
#include "engine/SceneLoader.hpp"
#include "platform/headless/MemoryLog.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Drives whole engine frames over two tiny scenes and compares what ran, and in what order, with a
// journal of strings. Behaviours and the store's commit write to it through one global pointer,
// which the fixture aims at its own vector before a test body runs. Scenes are built from JSON by
// name, and queued input or a direct loadScene sets things going. The tests cover the order within
// a frame, failed scene changes, timed waits, late advert callbacks and behaviours that come and
// go.
std::vector<std::string>* journal = nullptr;

struct Step : engine::Behaviour {
    INCROCI_BEHAVIOUR(Step)
public:
    std::string tag;
    void Start() override { journal->push_back(tag + ".Start"); }
    void Update() override { journal->push_back(tag + ".Update"); }
    // Asking for the next scene does not stop the frame: this scene's Start and Update still
    // follow the tap. An empty next means stay here.
    void Tap() {
        journal->push_back(tag + ".Tap");
        if (!next.empty()) scene().loadScene(next);
    }
    // The callback captures this, so it depends on the behaviour still existing when the half
    // second is over.
    void Later() {
        scene().after(0.5f, [this] { journal->push_back(tag + ".Waited"); });
    }
    // The tag is set before the scene takes ownership, since b is empty after the move. The copy
    // of "Due" writes as "Due+", which tells the two apart in the journal.
    void Add() {
        auto b = std::make_unique<Step>();
        b->tag = tag + "+";
        scene().attach(object(), std::move(b));
    }
    void Remove() { scene().detach(*this); }
    void Video() {
        economy::showAdvert(scene(), "rewardedVideo", [this](economy::AdResult) { journal->push_back(tag + ".VideoEnded"); });
    }
    std::string next;
};

const engine::ClassInfo& Step::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<Step>()
                                              .field("tag", &Step::tag)
                                              .field("next", &Step::next)
                                              .op("Tap", &Step::Tap)
                                              .op("Later", &Step::Later)
                                              .op("Add", &Step::Add)
                                              .op("Remove", &Step::Remove)
                                              .op("Video", &Step::Video)
                                              .build();
    return info;
}

// Offers three ways to fail besides the two good scenes: "Rotta" names a class the registry lacks,
// "Lancia" throws a plain runtime_error, and an unknown name gives a null scene.
struct Library : engine::SceneSource {
    explicit Library(const engine::BehaviourRegistry& r) : loader(r) {}
    std::unique_ptr<engine::Scene> load(const std::string& name, engine::Services& s) override {
        if (name == "Rotta") return loader.load(nlohmann::json::parse(R"({"version":1,"objects":[{"name":"X","behaviours":[{"class":"Nope"}]}]})"), "Rotta.json", name, s);
        if (name == "Lancia") throw std::runtime_error("the disk went away");
        if (name != "Uno" && name != "Due") return nullptr;
        // The scene's name becomes the tag, and only Uno has a next scene. A tap in Due therefore
        // leaves it running.
        const std::string doc = R"({"version":1,"objects":[{"name":"O","button":{"bindings":[{"class":"Step","op":"Tap"}]},
            "behaviours":[{"class":"Step","fields":{"tag":")" + name + R"(","next":")" + (name == "Uno" ? "Due" : "") + R"("}}]}]})";
        return loader.load(nlohmann::json::parse(doc), name + ".json", name, s);
    }
    engine::SceneLoader loader;
};

struct CountingStore : engine::MemoryStore {
    void commit() override {
        journal->push_back("commit");
        MemoryStore::commit();
    }
};

struct FrameLoopTest : testing::Test {
    // The registry is a function's static, so it outlives each fixture and the loader that is
    // built from it. Services holds plain pointers to the store and log, which live as long as the
    // fixture; the engines are locals of the tests and go first.
    FrameLoopTest() : library(registry()) {
        journal = &lines;
        services.store = &store;
        services.log = &log;
    }
    static const engine::BehaviourRegistry& registry() {
        static const engine::BehaviourRegistry r = [] {
            engine::BehaviourRegistry x;
            x.add(Step::Info());
            return x;
        }();
        return r;
    }
    std::vector<std::string> lines;
    CountingStore store;
    headless::MemoryLog log;
    engine::Services services;
    Library library;
};

TEST_F(FrameLoopTest, InputStartUpdateThenSceneChangeAtTheEndOfTheFrame) {
    engine::Engine engine(services, library);
    std::string why;
    ASSERT_TRUE(engine.start("Uno", why)) << why;
    EXPECT_TRUE(lines.empty()) << "nothing runs before the first frame";
    engine.queue(engine::InputEvent::tap("O"));
    engine.frame(0.1f);
    // The tap asks for Due before Uno has even started, yet Uno gets its Start, Update and commit.
    // Due is current once the frame returns, but its own Start waits for the next one.
    EXPECT_EQ(lines, (std::vector<std::string>{"Uno.Tap", "Uno.Start", "Uno.Update", "commit"}));
    EXPECT_EQ(engine.scene()->name(), "Due");
    lines.clear();
    engine.frame(0.1f);
    EXPECT_EQ(lines, (std::vector<std::string>{"Due.Start", "Due.Update", "commit"}));
}

TEST_F(FrameLoopTest, AnUnknownOrBrokenSceneLeavesTheCurrentOneRunning) {
    engine::Engine engine(services, library);
    std::string why;
    EXPECT_FALSE(engine.start("Nessuna", why));
    EXPECT_NE(why.find("Nessuna"), std::string::npos);
    ASSERT_TRUE(engine.start("Due", why));
    // One name for each kind of failure: a null scene, a load error and a foreign exception. Each
    // must leave Due in place and put the scene's name in the last log line.
    for (const char* name : {"Nessuna", "Rotta", "Lancia"}) {
        engine.scene()->loadScene(name);
        engine.frame(0.1f);
        EXPECT_EQ(engine.scene()->name(), "Due");
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines.back().find(name), std::string::npos) << log.lines.back();
    }
}

TEST_F(FrameLoopTest, WaitsRunAfterHalfASecondOfGameTime) {
    engine::Engine engine(services, library);
    std::string why;
    ASSERT_TRUE(engine.start("Due", why));
    // The call is delivered in the first frame, whose own 0.25 s does not count towards the wait.
    // The second frame brings it to 0.25 and the third to 0.5, when it is due; these values are
    // exact in binary, so rounding plays no part.
    engine.queue(engine::InputEvent::call("", "Step", "Later", {}));
    engine.frame(0.25f);
    engine.frame(0.25f);  // 0.25 s after the call
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Due.Waited"), 0);
    engine.frame(0.25f);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Due.Waited"), 1);
}

TEST_F(FrameLoopTest, AVideoThatEndsAfterItsSceneIsLeftReachesNobody) {
    economy::ScriptedAdverts adverts;
    economy::provideAdverts(services, adverts);
    engine::Engine engine(services, library);
    std::string why;
    ASSERT_TRUE(engine.start("Due", why));
    engine.queue(engine::InputEvent::call("", "Step", "Video", {}));
    engine.frame(0.1f);
    adverts.report(economy::AdResult::Finished);
    engine.frame(0.1f);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Due.VideoEnded"), 1) << "delivered while the scene runs";

    // The journal is not cleared, so the 1 expected at the end is the first video's entry; a
    // callback reaching the old scene would make it 2.
    engine.queue(engine::InputEvent::call("", "Step", "Video", {}));
    engine.frame(0.1f);
    ASSERT_TRUE(engine.start("Uno", why));  // the scene that asked is destroyed
    adverts.report(economy::AdResult::Finished);
    engine.frame(0.1f);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Due.VideoEnded"), 1) << "the late callback is dropped";
}

TEST_F(FrameLoopTest, BehavioursAttachedAndRemovedAtRunTime) {
    engine::Engine engine(services, library);
    std::string why;
    ASSERT_TRUE(engine.start("Due", why));
    // Gets Due's own Start out of the way, so that the journal then shows only what Add brings
    // about.
    engine.frame(0.1f);
    lines.clear();
    engine.queue(engine::InputEvent::call("", "Step", "Add", {}));
    engine.frame(0.1f);
    // The new one starts before any Update of the frame that follows its arrival.
    EXPECT_EQ(lines, (std::vector<std::string>{"Due+.Start", "Due.Update", "Due+.Update", "commit"}));
    lines.clear();
    // Two Steps now sit on O, and the call reaches the first. It is detached during input, so its
    // Update is already missing from this same frame.
    engine.queue(engine::InputEvent::call("O", "Step", "Remove", {}));
    engine.frame(0.1f);
    EXPECT_EQ(lines, (std::vector<std::string>{"Due+.Update", "commit"}));
}

}  // namespace
