// The travel map: gating and costs, pages, the train, the advert counters and video offers, the
// story and bonus panels, the traveller's name, the contest and the secret stars.
#include "AdventureFixture.hpp"

#include "adventure/StoriaTesti.hpp"

namespace {

using adventure_test::Map;

// Each row writes the level's state, the previous level's state and the stars, then starts the
// level. A missing key and "0" differ for the previous level: absent lets level 2 open, "0" holds
// it back. States "1" and "3" both count as done, so level 13 in state "3" loads and leaves its 1
// star alone. A charge is the difference of the two star columns: level 4 goes from 7 to 2.
TEST(Adventure, LevelsOpenInTurnAndCostStarsOnce) {
    struct Case {
        const char* what;
        const char* op;
        int level;
        const char* ownKey;   // "livello1-" level, or nullptr to leave it absent
        const char* prevKey;  // "livello1-" level-1, or nullptr
        int stars;
        const char* loads;    // the scene loaded, or "Avventura" when it stays
        // Equal to stars when the start is free or refused.
        int starsAfter;
        bool notice;          // the previous-level notice
        bool shortNotice;     // the star notice
    } cases[] = {
        {"level 1 always", "StartLivello", 1, "0", nullptr, 0, "Avventura1-1", 0, false, false},
        {"level 2, level 1 never written", "StartLivello", 2, "0", nullptr, 0, "Avventura1-2", 0, false, false},
        {"level 2 behind level 1", "StartLivello", 2, "0", "0", 0, "Avventura", 0, true, false},
        {"level 3 with exactly 3", "StartLivelloConCosto", 3, "0", "1", 3, "Avventura1-3", 0, false, false},
        {"level 3 one star short", "StartLivelloConCosto", 3, "0", "1", 2, "Avventura", 2, false, true},
        {"level 3 done: free", "StartLivelloConCosto", 3, "1", "1", 0, "Avventura1-3", 0, false, false},
        {"level 4 costs 5", "StartLivelloConCosto", 4, "0", "1", 7, "Avventura1-4", 2, false, false},
        {"level 13 costs 25", "StartLivelloConCosto", 13, "0", "1", 25, "Avventura1-13", 0, false, false},
        {"level 13 done: free", "StartLivelloConCosto", 13, "3", "1", 1, "Avventura1-13", 1, false, false},
        {"level 5 with a cost start: free, no gate", "StartLivelloConCosto", 5, "0", "0", 1, "Avventura1-5", 1, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new map for each row, because a start changes the stars and may leave the map scene.
        Map m;
        m.store.setInt("stelle", c.stars);
        if (c.ownKey) m.store.setText("livello1-" + std::to_string(c.level), c.ownKey);
        if (c.prevKey) m.store.setText("livello1-" + std::to_string(c.level - 1), c.prevKey);
        m.open();
        // Opens the story panel first; it starts hidden, so without this the check below that it
        // closes would pass whatever the start did.
        if (c.level == 3) m.call("ApriTestoLivello3");
        m.call(c.op, c.level);
        EXPECT_EQ(m.sceneName(), c.loads);
        EXPECT_EQ(m.store.getInt("stelle"), c.starsAfter);
        // The notices exist only in the map scene; in a level's empty scene the lookup would find
        // no object to read.
        if (m.sceneName() == "Avventura") {
            EXPECT_EQ(m.shown("avvisoFinireLivellPrecedente"), c.notice);
            EXPECT_EQ(m.shown("stelleinsufficenti"), c.shortNotice);
            if (c.level == 3) {
                EXPECT_FALSE(m.shown("iconaTestoLivello3")) << "the story panel closes";
            }
        }
    }
}

// The level source returns null for every scene but the map. The engine must then stay on the map,
// and the map must show its own panel. Level 1 is used because no earlier level can hold it back.
TEST(Adventure, AStopWithoutItsCrosswordSaysSoInsteadOfDoingNothing) {
    struct Missing : adventure_test::World {
        using World::World;
        std::unique_ptr<engine::Scene> load(const std::string& name, engine::Services& s) override {
            return name == "Avventura" ? World::load(name, s) : nullptr;
        }
    };
    adventure_test::Map m;
    Missing missing(m.registry);
    // A second engine on the fixture's services, with the failing source in place of its world.
    // The fixture's own engine is never started, and this one is declared last so that it is
    // destroyed before what it was given.
    engine::Engine engine(m.services, missing);
    std::string why;
    ASSERT_TRUE(engine.start("Avventura", why)) << why;
    engine.frame(1.0f / 60);
    engine.queue(engine::InputEvent::call("", "Avventura", "StartLivello", engine::Argument::ofInt(1)));
    engine.frame(1.0f / 60);
    EXPECT_EQ(engine.scene()->name(), "Avventura");
    EXPECT_TRUE(engine.scene()->find("tappaNonDisponibile")->shown());
}

TEST(Adventure, MapPagesAndTheShop) {
    {
        Map m;
        // Page 0 is no page, so the map opens with none showing.
        m.store.setInt("mappaincorso", 0);
        m.open();
        for (int i = 1; i <= 5; ++i) EXPECT_FALSE(m.shown("mappa" + std::to_string(i)));
        // Page 4 is opened first so that moving to page 1 shows which pages get closed.
        m.call("SetLivelloMondo", 4);
        m.call("SetLivelloMondo", 1);
        EXPECT_TRUE(m.shown("mappa4")) << "closing the pages leaves 4 and 5 alone";
        EXPECT_TRUE(m.shown("mappa1"));
        EXPECT_EQ(m.store.getInt("mappaincorso"), 1);
        // There is no page 9, so the stored page must remain 1.
        m.call("SetLivelloMondo", 9);
        EXPECT_EQ(m.store.getInt("mappaincorso"), 1);
    }
    {
        Map m;
        // Page 5 stays visible behind the shop, and closing the shop must not bring up one of the
        // first four pages.
        m.store.setInt("mappaincorso", 5);
        m.open();
        m.call("ApriShop");
        EXPECT_TRUE(m.shown("shop"));
        EXPECT_TRUE(m.shown("mappa5"));
        m.call("ChiudiShop");
        EXPECT_FALSE(m.shown("shop"));
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(m.shown("mappa" + std::to_string(i)));
    }
    {
        Map m;
        // Page 2 is hidden while the shop is open and comes back when it closes.
        m.store.setInt("mappaincorso", 2);
        m.open();
        m.call("ApriShop");
        EXPECT_FALSE(m.shown("mappa2"));
        m.call("ChiudiShop");
        EXPECT_TRUE(m.shown("mappa2"));
    }
}

// A counter fires at exactly 5 for the first and 3 for the second: it returns to 0 and the other
// loses 1. From 5 and 4, the first fires and gives 0 and 3; the second now stands at 3 and fires
// too, giving -1 and 0. The order matters, since checking the second first would find 4 and let it
// pass.
TEST(Adventure, TheAdvertCountersAsATable) {
    struct Case {
        int pubblicita, pubblicita2;
        const char* ads;
        int after1, after2;
    } cases[] = {
        {5, 4, "yes", -1, 0},  // both fire in one frame
        {5, 0, "yes", 0, -1},  // the second goes below zero
        {5, 4, "no", 5, 4},
        {6, 2, "yes", 6, 2},   // equality only
        {1, 3, "yes", 0, 0},
    };
    for (const Case& c : cases) {
        Map m;
        m.store.setInt("pubblicita", c.pubblicita);
        m.store.setInt("pubblicita2", c.pubblicita2);
        m.store.setText("ads", c.ads);
        m.open();
        EXPECT_EQ(m.store.getInt("pubblicita"), c.after1) << c.pubblicita << "/" << c.pubblicita2 << " " << c.ads;
        EXPECT_EQ(m.store.getInt("pubblicita2"), c.after2) << c.pubblicita << "/" << c.pubblicita2 << " " << c.ads;
    }
    Map m;
    m.store.setText("ads", "yes");
    m.open();
    // Each call includes a frame, so the count that reaches 5 is already back to 0 when the fifth
    // call returns.
    for (int i = 0; i < 5; ++i) m.call("Add1Pubblicita");
    EXPECT_EQ(m.store.getInt("pubblicita"), 0) << "the fifth start shows a video";
}

TEST(Adventure, VideoOffersShowOnceTheirLevelIsDoneAndNeverAfterUse) {
    Map m;
    m.store.setText("pub1", "0");
    m.store.setText("pub2", "0");
    // Offer 1 waits for level 3 and offer 2 for level 5, so only the first may show.
    m.store.setText("livello1-3", "1");
    m.store.setText("livello1-5", "0");
    m.open();
    EXPECT_TRUE(m.shown("pub1"));
    EXPECT_FALSE(m.shown("pub2"));
    // The offer's number travels as text, which picks the text overload of call. The extra frame
    // gives the map another turn before the icon is checked.
    m.call("SetPubOff", "1");
    m.engine.frame(1.0f / 60);
    EXPECT_FALSE(m.shown("pub1"));
    EXPECT_EQ(m.store.getText("pub1"), "1");
    // The scene has no pub4 object, yet the flag must still be stored.
    m.call("SetPubOff", "4");
    EXPECT_EQ(m.store.getText("pub4"), "1");
}

TEST(Adventure, CompletionBonusesArePaidOncePerCompletion) {
    Map m;
    // State 1 in both keys means finished but not yet rewarded. Paying moves both to 3, which is
    // what stops a second payment.
    for (int l : {2, 4, 6, 8, 11}) {
        m.store.setText("livello1-" + std::to_string(l), "1");
        m.store.setInt("TempoSvoltolivello1-" + std::to_string(l) + "fatto", 1);
    }
    // The key without "fatto" holds the seconds taken; 599 is just inside the ten minutes that
    // earn level 2's bonus.
    m.store.setInt("TempoSvoltolivello1-2", 599);
    m.store.setInt("stelle", 1);
    m.store.setInt("mostracasella", 0);
    m.store.setInt("pubblicita2", 0);
    m.store.setText("ads", "no");  // else the third count shows a video on the first frame and resets it
    m.open();
    // Of the 19 stars, level 2 gives 5 and level 11 gives 10, which leaves 4 for levels 4, 6 and 8
    // together.
    EXPECT_EQ(m.store.getInt("stelle"), 1 + 19);
    EXPECT_EQ(m.store.getInt("mostracasella"), 2);
    EXPECT_EQ(m.store.getInt("pubblicita2"), 3);
    for (int l : {2, 4, 6, 8, 11}) {
        EXPECT_TRUE(m.shown("iconaTesto2Livello" + std::to_string(l))) << l;
        EXPECT_EQ(m.store.getText("livello1-" + std::to_string(l)), "3");
        EXPECT_EQ(m.store.getInt("TempoSvoltolivello1-" + std::to_string(l) + "fatto"), 3);
    }
    EXPECT_EQ(m.text("testo2Livello11"), "Hai vinto la gara. + 10 stelle");

    // Goes back to the map through a scene load. The second frame lets the newly loaded map run,
    // so a repeated payment would show up in the stars.
    m.engine.queue(engine::InputEvent::call("", "Avventura", "TornaAlMenuAvventura", {}));
    m.engine.frame(1.0f / 60);
    m.engine.frame(1.0f / 60);
    EXPECT_EQ(m.store.getInt("stelle"), 20) << "a second start pays nothing";
    EXPECT_FALSE(m.shown("iconaTesto2Livello2"));

    // The limit is strict: 599 seconds pays 5 stars and 600 pays none.
    for (const auto& [seconds, paid] : {std::pair{599, 5}, std::pair{600, 0}}) {
        Map t;
        t.store.setText("livello1-2", "1");
        t.store.setInt("TempoSvoltolivello1-2fatto", 1);
        t.store.setInt("TempoSvoltolivello1-2", seconds);
        t.open();
        EXPECT_EQ(t.store.getInt("stelle"), paid) << seconds;
    }
    // Finishing level 14 ends the adventure. Its marker moves from 1 to 3 like the bonus markers.
    Map end;
    end.store.setInt("TempoSvoltolivello1-14fatto", 1);
    end.open();
    EXPECT_TRUE(end.shown("avventuraCompletata"));
    EXPECT_EQ(end.store.getInt("TempoSvoltolivello1-14fatto"), 3);
}

// Each row opens one level's panel with the previous level done, then looks for text that must or
// must not be there. Costs and the time offer appear for state "0" and drop out once the level is
// done; level 2 in the unknown state "7" opens no panel.
TEST(Adventure, StoryPanelsPickTheirTextFromTheLevelState) {
    namespace s = adventure::storia;
    struct Case {
        int level;
        const char* state;  // of the level itself; its gate is done
        bool opens;
        const char* contains;  // in the text, or "" for no check
        const char* lacks;
    } cases[] = {
        {2, "0", true, "\n(5 stelle in più se riuscirai a terminare il puzzle entro 10 minuti.)", ""},
        {2, "1", true, "10 minuti", "5 stelle in più"},
        {2, "3", true, "", "5 stelle in più"},
        {2, "7", false, "", ""},
        {3, "0", true, "\n\nCosto rifornimento: 3 stelle", ""},
        {3, "1", true, "", "Costo"},
        {4, "0", true, "\n\nCosto del campeggio: 5 stelle", ""},
        {13, "0", true, "\n\nCosto parcheggio: 25 stelle", ""},
        {13, "1", true, "", "Costo"},
        {15, "", true, "\n\nLA NAVE SARA DISPOBILE TRA POCHI GIORNI, CON IL PROSSIMO AGGIORNAMENTO.\nNON PERDERTELO!", ""},
    };
    for (const Case& c : cases) {
        Map m;
        m.store.setText("livello1-" + std::to_string(c.level - 1), "1");
        m.store.setText("livello1-" + std::to_string(c.level), c.state);
        m.open();
        m.call("ApriTestoLivello" + std::to_string(c.level));
        const std::string what = std::to_string(c.level) + " in state '" + c.state + "'";
        EXPECT_EQ(m.shown("iconaTestoLivello" + std::to_string(c.level)), c.opens) << what;
        const std::string t = m.text("testoLivello" + std::to_string(c.level));
        if (*c.contains) {
            EXPECT_NE(t.find(c.contains), std::string::npos) << what << ": " << t;
        }
        // The guard is needed: an empty string is found at position 0 of any text, so the check
        // would fail on rows that ask for nothing.
        if (*c.lacks) {
            EXPECT_EQ(t.find(c.lacks), std::string::npos) << what << ": " << t;
        }
    }
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // first character.
    EXPECT_EQ(s::testoLivello(4, "1").rfind("\n", 0), 0u) << "level 4 done opens with a line break";
    EXPECT_EQ(s::testoLivello(5, "0").substr(s::testoLivello(5, "0").size() - 2), "\n.");

    // With level 1 written as not done, asking for level 2's story brings the notice in place of
    // the panel.
    Map gated;
    gated.store.setText("livello1-1", "0");
    gated.open();
    gated.call("ApriTestoLivello2");
    EXPECT_TRUE(gated.shown("avvisoFinireLivellPrecedente"));
    EXPECT_FALSE(gated.shown("iconaTestoLivello2"));

    Map contest;
    contest.store.setText("livello1-8", "1");
    // At 3 the panel offers the first two trials and keeps the third hidden.
    contest.store.setInt("TempoSvoltolivello1-9fatto", 3);
    // Starting from 0 keeps the count at 1 after the panel opens, below the 3 at which a video
    // would reset it.
    contest.store.setInt("pubblicita2", 0);
    contest.open();
    contest.call("ApriTestoLivello9");
    EXPECT_TRUE(contest.shown("iconaTestoTest1Tasto"));
    EXPECT_TRUE(contest.shown("iconaTesto2Test2Tasto"));
    EXPECT_FALSE(contest.shown("iconaTesto2Test3Tasto"));
    EXPECT_EQ(contest.store.getInt("pubblicita2"), 1) << "level 9's panel counts";
}

// The limit is nine UTF-16 units, and the emoji rows tell it from other ways of counting. "Ana"
// with three emoji is 9 units but 15 UTF-8 bytes, so counting bytes would refuse it; "Luca" with
// three is 10 units but 7 code points, so counting code points would accept it.
TEST(Adventure, TheTravellersNameIsCountedAsTheLabelsCountIt) {
    struct Case {
        const char* name;
        bool saved;
    } cases[] = {
        {"Francesca", true},     // 9
        {"Margherita", false},   // 10
        {"Nicolò", true},
        {"Niccolòàèì", false},   // 10 letters, accented
        {"Ana😀😀😀", true},      // an emoji is two units: 3 + 6
        {"Luca😀😀😀", false},    // 4 + 6
        {"", false},
    };
    for (const Case& c : cases) {
        Map m;
        // Undoes the fixture's value so that the introduction opens.
        m.store.setInt("intro", 0);
        m.open();
        EXPECT_TRUE(m.shown("intro"));
        m.call("InserisciNome");
        // Sets the field's content directly, without going through key events.
        m.engine.scene()->find("nomeText")->textField->text = c.name;
        m.call("ConfermaNome");
        EXPECT_EQ(m.store.getText("nome"), c.saved ? c.name : "") << c.name;
        // An empty name is refused without the too-long notice; the entry panel just stays open.
        EXPECT_EQ(m.shown("nomeTroppoLungo"), !c.saved && *c.name) << c.name;
        EXPECT_EQ(m.shown("inserisciNome"), !c.saved) << c.name;
        if (c.saved) {
            EXPECT_TRUE(m.shown("testoFinestra"));
            EXPECT_EQ(m.text("testo"), adventure::storia::benvenuto(c.name));
            EXPECT_EQ(m.store.getInt("intro"), 0) << "done only when the welcome is closed";
            m.call("CominciamoConferma");
            EXPECT_EQ(m.store.getInt("intro"), 1);
        }
    }
}

TEST(Adventure, SecretStarsPayOnceAndTheEndStarEveryTime) {
    Map m;
    m.store.setInt("stelle", 0);
    m.open();
    // Drops anything played while the map opened, so the counts below cover only the stars.
    m.devices.audio.played.clear();
    // The same star is reported twice; the second report must add neither a star nor a sound.
    m.call("StellaSegrateTrovata", 3);
    m.call("StellaSegrateTrovata", 3);
    EXPECT_EQ(m.store.getInt("stelle"), 1);
    EXPECT_TRUE(m.shown("stellaSegretaTrovata"));
    // Stops the test if the list is empty, because the next line reads its first entry.
    ASSERT_EQ(m.devices.audio.played.size(), 1u);
    EXPECT_EQ(m.devices.audio.played[0].clip, "effettoStella");
    m.call("StellaSegrateTrovata", 6);
    EXPECT_EQ(m.store.getInt("stelle"), 2);
    // This star has no number to remember, so both calls pay and the total goes from 2 to 4.
    m.call("StellaSegrateTrovataSempre");
    m.call("StellaSegrateTrovataSempre");
    EXPECT_EQ(m.store.getInt("stelle"), 4);
    EXPECT_EQ(m.devices.audio.played.size(), 2u) << "the repeatable star plays no sound";
}

TEST(Adventure, IconsOfLevelsToDoAreTintedAndTheTrainRolls) {
    Map m;
    m.store.setText("livello1-1", "1");
    m.store.setText("livello1-2", "0");
    m.open();
    // The tint replaces the icon's own colour. Only a level stored as "0" gets it: level 1 is done
    // and level 15 has no key, so both keep the scene's colour.
    EXPECT_EQ(m.engine.scene()->find("iconaLivello2")->colour, (engine::Colour{109 / 255.f, 76 / 255.f, 76 / 255.f, 1}));
    EXPECT_EQ(m.engine.scene()->find("iconaLivello1")->colour, (engine::Colour{0.2f, 0.5f, 0.9f, 1}));
    EXPECT_EQ(m.engine.scene()->find("iconaLivello15")->colour, (engine::Colour{0.2f, 0.5f, 0.9f, 1}));

    // The draw is made when page 1 opens, so the value must be set before the call: 1 sets trenoB
    // and 0 clears it.
    m.random.next = 1;
    m.call("ApriMappa1");
    EXPECT_TRUE(m.map().trenoB);
    const float x = m.engine.scene()->find("trenino")->rect.x;
    // The marker stands at x 120 and a step is 100/30, about 3.33, so the train is at about 123.33
    // after the call's single frame.
    EXPECT_FLOAT_EQ(x, 120 + 100.0f / 30.0f);  // placed on its marker, then one frame's step
    m.engine.frame(0.5f);  // the step does not follow the frame's length
    EXPECT_FLOAT_EQ(m.engine.scene()->find("trenino")->rect.x, x + 100.0f / 30.0f);
    m.random.next = 0;
    m.call("ApriMappa1");
    EXPECT_FALSE(m.map().trenoB);
}

TEST(Adventure, TheContestTrialsAndTheDeveloperReset) {
    Map m;
    m.store.setText("nome", "Ada");
    m.open();
    m.call("ApriTest", 1);
    EXPECT_TRUE(m.shown("iconaTestoTest1"));
    EXPECT_NE(m.text("testoiconaTestoTest1").find("\"Ada sapevo avresti partecipato! Buona fortuna!\""), std::string::npos);
    // There is no fourth trial; the request must do no harm, and closing must still hide the first
    // trial's panel.
    m.call("ApriTest", 4);
    m.call("ChiudiTest");
    EXPECT_FALSE(m.shown("iconaTestoTest1"));

    // The key has to be down before the call, whose frame runs the reset.
    m.engine.services().keyboard.press("space");
    m.call("TestLivelliFatti");
    // The reset gives 30 stars, marks levels as done up to 14 and erases the name, so the
    // introduction's result is gone too.
    EXPECT_EQ(m.store.getInt("stelle"), 30);
    EXPECT_EQ(m.store.getText("livello1-14"), "1");
    EXPECT_EQ(m.store.getInt("TempoSvoltolivello1-9fatto"), 1);
    EXPECT_FALSE(m.store.has("nome"));
    m.services.developerBuild = false;
    // A value other than the reset's 30, so that a reset would be noticed.
    m.store.setInt("stelle", 3);
    m.call("TestLivelliFatti");
    EXPECT_EQ(m.store.getInt("stelle"), 3) << "no reset in a build for players";
}

}  // namespace
