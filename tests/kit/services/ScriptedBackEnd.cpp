/*
 * Stands in for the back end by noting each request in calls and then passing Queue an answer
 * built from the scripted fields. The answer copies those fields while the request is being made,
 * so changing the script afterwards does not alter an answer already queued. Queue either posts it
 * to MainThread or keeps it until Release runs it.
 */
#include "kit/services/ScriptedBackEnd.h"

#include <algorithm>

#include "engine/platform/MainThread.h"

namespace engine {

// The value of hold counts at the moment of queuing. Turning it off later leaves earlier answers
// in held_, so newer ones can overtake them until Release is called.
void ScriptedBackEnd::Queue(std::function<void()> answer) {
    if (hold) held_.push_back(std::move(answer));
    else MainThread::Post(std::move(answer));
}

int ScriptedBackEnd::Release() {
    int n = 0;
    while (!held_.empty()) {
        // The answer leaves the queue before it runs, because its callback may make another call
        // and push to held_. With hold still on, that new answer is run and counted in this same
        // loop: one held answer whose callback makes one call returns 2.
        auto a = std::move(held_.front());
        held_.pop_front();
        a();
        ++n;
    }
    return n;
}

int ScriptedBackEnd::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ScriptedBackEnd::Login(const BackEndLogin& login, LoginDone done) {
    calls.push_back("Login");
    lastLogin = login;
    // The request is recorded, but nothing is queued and loggedIn_ keeps its value, so Release has
    // no login to answer.
    if (silentLogin) return;
    BackEndLoginResult r;
    r.ok = loginOk;
    r.playerId = loginOk ? playerId : "";
    r.newlyCreated = newlyCreated;
    r.error = loginOk ? "" : "scripted login error";
    // Takes effect at once, so IsLoggedIn can be true while the answer is still held. A scripted
    // failure after a success sets it back to false.
    loggedIn_ = loginOk;
    Queue([done, r] {
        if (done) done(r);
    });
}

void ScriptedBackEnd::GetStatistics(StatisticsDone done) {
    calls.push_back("GetStatistics");
    Queue([done, s = statistics] {
        if (done) done(true, s);
    });
}

void ScriptedBackEnd::UpdateStatistics(const std::vector<BackEndStatistic>& stats, Done done) {
    calls.push_back("UpdateStatistics");
    updated.insert(updated.end(), stats.begin(), stats.end());
    Queue([done] {
        if (done) done(true);
    });
}

void ScriptedBackEnd::ExecuteCloudScript(const std::string& name, const nlohmann::json& parameter, bool,
                                         ScriptDone done) {
    // Scripts are recorded under their own name, so tests use Count("SetLives") and not the name
    // of this method.
    calls.push_back(name);
    if (name == "SetLives") livesSent.push_back(parameter);
    // Any name other than GetGiftedLives succeeds with an empty object.
    nlohmann::json result = name == "GetGiftedLives" ? giftAnswer : nlohmann::json::object();
    Queue([done, result] {
        if (done) done(true, result);
    });
}

void ScriptedBackEnd::SetProfileLanguage(const std::string&, ErrorDone done) {
    calls.push_back("SetProfileLanguage");
    Queue([done] {
        if (done) done(true, "");
    });
}

void ScriptedBackEnd::UpdateDisplayName(const std::string& name, Done done) {
    calls.push_back("UpdateDisplayName");
    displayNames.push_back(name);
    Queue([done] {
        if (done) done(true);
    });
}

void ScriptedBackEnd::RegisterPushToken(const std::string& token, bool, Done done) {
    calls.push_back("RegisterPushToken");
    tokens.push_back(token);
    Queue([done] {
        if (done) done(true);
    });
}

void ScriptedBackEnd::LinkGamesAccount(const std::string&, bool, Done done) {
    calls.push_back("LinkGamesAccount");
    Queue([done] {
        if (done) done(true);
    });
}

}  // namespace engine
