/*
 * Scripts the push token, answered through MainThread, and keeps listeners and channels in maps
 * that tests can inspect. Send bypasses the queue and calls the listeners directly.
 */
#include "kit/services/ScriptedPush.h"

#include <algorithm>

#include "engine/platform/MainThread.h"

namespace engine {

void ScriptedPush::RequestToken(TokenDone done) {
    ++tokenRequests;
    if (silentToken) return;
    MainThread::Post([done, ok = tokenOk, t = token] {
        if (done) done(ok, ok ? t : "");
    });
}

int ScriptedPush::AddListener(Listener listener) {
    listeners[++next_] = std::move(listener);
    return next_;
}

std::optional<NotificationChannel> ScriptedPush::GetChannel(const std::string& id) const {
    if (auto it = channels.find(id); it != channels.end()) return it->second;
    return std::nullopt;
}

void ScriptedPush::CreateChannel(const NotificationChannel& channel) {
    ++channelsCreated;
    // Creating an existing id overwrites the channel, yet channelsCreated still goes up.
    channels[channel.id] = channel;
}

void ScriptedPush::Send(const PushData& data) {
    auto copy = listeners;
    // A listener removed by an earlier one during this loop still gets the message, since the copy
    // keeps it.
    for (auto& [id, l] : copy) l(data);
}

}  // namespace engine
