#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/PushService.h"

namespace engine {

// Test double of push messages: a scripted token (or none ever), the listeners, the
// channels, and Send to deliver a message at once.
class ScriptedPush : public PushService {
public:
    bool tokenOk = true;
    std::string token = "TOKEN";
    bool silentToken = false;
    int tokenRequests = 0;
    std::map<int, Listener> listeners;
    std::map<std::string, NotificationChannel> channels;
    int channelsCreated = 0;
    void RequestToken(TokenDone done) override;
    int AddListener(Listener listener) override;
    void RemoveListener(int id) override { listeners.erase(id); }
    std::optional<NotificationChannel> GetChannel(const std::string& id) const override;
    void CreateChannel(const NotificationChannel& channel) override;
    // Delivers a message to every listener at once.
    void Send(const PushData& data);

private:
    int next_ = 0;
};

}  // namespace engine
