/*
 * Joins the headless devices and the scripted adverts, and lets a script steer those adverts. The
 * command and the query both work on the adverts object handed in at registration, and each looks
 * it up through one check that rejects a run without scripted adverts. Every rejected input ends
 * in a thrown headless::ScriptError, before the adverts are touched.
 */
#include "app/HeadlessGame.hpp"

#include "economy/SceneAdverts.hpp"

namespace app {

engine::Services HeadlessGameDevices::services(engine::Store* store, bool developerBuild) {
    engine::Services s = HeadlessDevices::services(store, developerBuild);
    economy::provideAdverts(s, adverts);
    return s;
}

namespace {

[[noreturn]] void refuse(const std::string& message) { throw headless::ScriptError(message); }

economy::ScriptedAdverts& scripted(economy::ScriptedAdverts* adverts) {
    if (!adverts) refuse("this run has no scripted adverts (the window shows its own)");
    return *adverts;
}

// "ad finished|skipped|failed", "ad delay SECONDS", "ad ready PLACEMENT", "ad autoready on|off".
void advertCommand(economy::ScriptedAdverts& ads, std::string rest) {
    // Takes the first word off rest, so the branches below see the argument alone: "autoready on"
    // leaves "on".
    const std::string what = headless::scriptWord(rest);
    if (what == "delay") {
        float seconds = 0;
        if (!headless::parseScriptSeconds(rest, seconds)) refuse("ad delay needs a number of seconds from 0 to 3600");
        ads.setInitialiseDelay(seconds);
        return;
    }
    if (what == "ready") {
        if (rest.empty()) refuse("ad ready needs a placement");
        ads.reportReady(rest);
        return;
    }
    if (what == "autoready") {
        if (rest != "on" && rest != "off") refuse("ad autoready takes on or off");
        ads.reportReadyOnStart = rest == "on";
        return;
    }
    if (what != "finished" && what != "skipped" && what != "failed")
        refuse("ad takes finished, skipped, failed, delay SECONDS, ready PLACEMENT or autoready on|off");
    // The word is checked before the video, so a misspelt outcome is reported as such even when no
    // video is open.
    if (!ads.videoOpen()) refuse("no video is being shown");
    if (what == "finished") ads.report(economy::AdResult::Finished);
    else if (what == "skipped") ads.report(economy::AdResult::Skipped);
    else ads.report(economy::AdResult::Failed);
}

}  // namespace

void addAdvertCommands(headless::ScriptRunner& runner, economy::ScriptedAdverts* adverts) {
    // The lambdas hold the pointer and test it when they run, so a null one still registers both
    // names; a non-null object must outlive their use.
    runner.addCommand("ad", [adverts](const std::string& rest) { advertCommand(scripted(adverts), rest); });
    runner.addQuery("banner", [adverts](const std::string&) {
        const economy::ScriptedAdverts& ads = scripted(adverts);
        if (!ads.bannerShown()) return std::string("hidden");
        return ads.bannerPlacement() + " " + std::to_string(ads.bannerPosition());
    });
}

}  // namespace app
