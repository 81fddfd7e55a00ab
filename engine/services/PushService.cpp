/*
 * Queues push messages and hands them to listeners in batches on the main thread. Messages enter
 * through Inject, directly or from JSON, and wait until Deliver finds both a message and a
 * listener. Inject and AddListener both call Deliver, so either may come first.
 */
#include "engine/services/PushService.h"

#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/OutsideJson.h"
#include "engine/platform/Paths.h"
#include "engine/services/Device.h"

namespace engine {

// No listener can exist yet, so inbox messages stay in waiting_ until the first AddListener.
LocalPushService::LocalPushService() {
    const std::string path = (Paths::PersistentDataPath() / kInboxFile).string();
    if (const auto text = OutsideJson::ReadFile(path)) {
        InjectJson(*text, "Push inbox " + path);
        std::error_code ec;
        // Moving the file aside keeps the next start from delivering the same messages again.
        std::filesystem::rename(path, path + ".read", ec);
    }
}

void LocalPushService::InjectJson(const std::string& text, const std::string& source) {
    const auto parsed = OutsideJson::Parse(text, source);
    if (!parsed) return;
    std::vector<nlohmann::json> entries;
    if (parsed->is_array()) entries.assign(parsed->begin(), parsed->end());
    else entries.push_back(*parsed);
    for (const auto& e : entries) {
        if (!e.is_object()) {
            Log::Error(source, ": a message that is not an object was skipped");
            continue;
        }
        PushData data;
        bool ok = true;
        // One value that is not text rejects the whole message: {"a":"1","b":2} is skipped, while
        // its neighbours in the array still go through.
        for (const auto& [k, v] : e.items()) {
            if (!v.is_string()) {
                ok = false;
                break;
            }
            data[k] = v.get<std::string>();
        }
        if (!ok) Log::Error(source, ": a message with a value that is not text was skipped");
        else Inject(data);
    }
}

void LocalPushService::RequestToken(TokenDone done) {
    const std::string token = "local-" + Device::DeviceUniqueIdentifier();
    MainThread::Post([done, token] {
        if (done) done(true, token);
    });
}

void LocalPushService::Inject(const PushData& message) {
    Log::Info("Push: message queued (", message.size(), " keys)");
    waiting_.push_back(message);
    Deliver();
}

int LocalPushService::AddListener(Listener listener) {
    // Ids start at 1 and are not reused after a removal.
    listeners_[++nextId_] = std::move(listener);
    Deliver();
    return nextId_;
}

void LocalPushService::RemoveListener(int id) { listeners_.erase(id); }

void LocalPushService::Deliver() {
    // At most one delivery is pending; messages that arrive before it runs join the same batch.
    if (deliveryPosted_ || waiting_.empty() || listeners_.empty()) return;
    deliveryPosted_ = true;
    // The lambda shares ownership of the alive flag, so it can still read it after the service is
    // destroyed and return before touching this.
    MainThread::Post([this, alive = alive_] {
        if (!*alive) return;
        // Cleared before the listeners run, so a message injected by a listener can post the next
        // delivery.
        deliveryPosted_ = false;
        if (listeners_.empty()) return;
        std::vector<PushData> now;
        // The swap leaves waiting_ empty, so such a message goes there and does not change the
        // vector being walked.
        now.swap(waiting_);
        for (const PushData& m : now) {
            // The copy lets a listener add or remove listeners during the call; the change takes
            // effect from the next message.
            auto copy = listeners_;
            for (auto& [id, l] : copy)
                if (l) l(m);
        }
    });
}

std::optional<NotificationChannel> LocalPushService::GetChannel(const std::string& id) const {
    if (auto it = channels_.find(id); it != channels_.end()) return it->second;
    return std::nullopt;
}

// A channel with an id already in use replaces the earlier one.
void LocalPushService::CreateChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }

}  // namespace engine
