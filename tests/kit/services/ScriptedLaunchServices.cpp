/*
 * Gives the launch's services their scripted behaviour. Requests that expect an answer copy the
 * scripted values during the call and reply through MainThread, while a silent service returns
 * before anything is posted. Push messages differ: Send calls the listeners directly, before it
 * returns.
 */
#include "kit/services/ScriptedLaunchServices.h"

#include <algorithm>

#include "engine/platform/MainThread.h"

namespace engine {

void ScriptedServiceKit::CheckDependencies(CheckDone done) {
    ++checks;
    if (silent) return;
    MainThread::Post([done, a = answer] {
        if (done) done(a);
    });
}

void ScriptedRemoteConfig::Fetch(double cacheExpirySeconds, FetchDone done) {
    ++fetches;
    expiries.push_back(cacheExpirySeconds);
    if (silent) return;
    // The fetch details change during the request, so they can be read before the callback runs
    // with the outcome.
    info_.lastFetchStatus = status;
    info_.failureReason = reason;
    info_.fetchTime = "now";
    // A fetch with any other status leaves fetched_ as the last successful one set it.
    if (status == FetchStatus::Success) {
        fetched_ = remote;
        hasFetched_ = true;
    }
    MainThread::Post([done, o = outcome] {
        if (done) done(o);
    });
}

void ScriptedAppUpdate::RequestUpdateInfo(InfoDone done) {
    if (silent) return;
    MainThread::Post([done, ok = infoOk, i = info] {
        if (done) done(ok, i);
    });
}

std::shared_ptr<UpdateOperation> ScriptedAppUpdate::StartUpdate(const AppUpdateInfo&, UpdateKind kind) {
    started.push_back(kind);
    // The same operation object is returned for each start, so a second start puts the status back
    // to Pending for whoever still holds the first result.
    operation->SetStatus(UpdateStatus::Pending);
    return operation;
}

void ScriptedAppUpdate::CompleteUpdate(std::function<void()> done) {
    ++completions;
    // With completeAnswers off, the callback stays in pendingCompletion for the test to run; a
    // second call replaces it.
    if (completeAnswers) MainThread::Post(std::move(done));
    else pendingCompletion = std::move(done);
}

void ScriptedPush::RequestToken(TokenDone done) {
    ++tokenRequests;
    if (silentToken) return;
    MainThread::Post([done, ok = tokenOk, t = token] {
        // A failed request hands over an empty token, whatever token holds.
        if (done) done(ok, ok ? t : "");
    });
}

int ScriptedPush::AddListener(Listener listener) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    listeners[++next_] = std::move(listener);
    return next_;
}

std::optional<NotificationChannel> ScriptedPush::GetChannel(const std::string& id) const {
    if (auto it = channels.find(id); it != channels.end()) return it->second;
    return std::nullopt;
}

void ScriptedPush::CreateChannel(const NotificationChannel& channel) {
    ++channelsCreated;
    channels[channel.id] = channel;
}

void ScriptedPush::Send(const PushData& data) {
    // Iterating over a copy lets a listener add or remove listeners while it is being called.
    auto copy = listeners;
    for (auto& [id, l] : copy) l(data);
}

int RecordingAnalytics::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Entry& e) { return e.name == name; }));
}

void ScriptedShareSheet::Share(const ShareRequest& request, ShareDone done) {
    requests.push_back(request);
    MainThread::Post([done, r = result, t = target] {
        if (done) done(r, t);
    });
}

}  // namespace engine
