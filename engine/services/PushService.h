#pragma once
// Push messages: the device token, the message event (a data map of text to text) and the
// notification channels. Everything answers and is delivered on the main thread.
//
// LocalPushService: the token is made from the device id; messages are injected (Inject,
// the command line) or read once from <data folder>/push-inbox.json, an array of objects
// of text values (the file is renamed push-inbox.json.read once taken). A damaged inbox,
// or an entry that is not an object of texts, is logged and skipped. Messages wait until a
// listener is subscribed and are then delivered on a later frame.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using PushData = std::map<std::string, std::string>;

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
    int lockScreenVisibility = 0;
    bool enableVibration = false, canBypassDnd = false, canShowBadge = false, enableLights = false;
    bool enabled = true;
};

class PushService {
public:
    using TokenDone = std::function<void(bool ok, const std::string& token)>;
    using Listener = std::function<void(const PushData&)>;
    virtual ~PushService() = default;
    virtual void RequestToken(TokenDone done) = 0;
    // Returns an id for RemoveListener.
    virtual int AddListener(Listener listener) = 0;
    virtual void RemoveListener(int id) = 0;
    virtual std::optional<NotificationChannel> GetChannel(const std::string& id) const = 0;
    virtual void CreateChannel(const NotificationChannel& channel) = 0;
};

class LocalPushService : public PushService {
public:
    static constexpr const char* kInboxFile = "push-inbox.json";
    LocalPushService();
    ~LocalPushService() override { *alive_ = false; }
    void RequestToken(TokenDone done) override;
    int AddListener(Listener listener) override;
    void RemoveListener(int id) override;
    std::optional<NotificationChannel> GetChannel(const std::string& id) const override;
    void CreateChannel(const NotificationChannel& channel) override;
    void Inject(const PushData& message);
    // Messages from a JSON text: one object or an array of objects of texts.
    void InjectJson(const std::string& text, const std::string& source);

private:
    void Deliver();
    std::vector<PushData> waiting_;
    std::map<int, Listener> listeners_;
    std::map<std::string, NotificationChannel> channels_;
    int nextId_ = 0;
    bool deliveryPosted_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
