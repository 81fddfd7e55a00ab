#pragma once
// The in-app store: initialisation with the product ids, and purchases, each answered once
// on the main thread. LocalStoreService: no store on this machine. The setting "store.mode"
// lets each path be tried by hand: "unavailable" (default; initialisation fails),
// "succeed" (every purchase of a listed product completes), "fail" (every purchase fails)
// and "cancel" (the player cancels every purchase).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class StoreService {
public:
    using InitDone = std::function<void(bool ok, const std::string& error)>;
    using PurchaseDone = std::function<void(bool ok, const std::string& productId, const std::string& error)>;
    virtual ~StoreService() = default;
    virtual void Initialize(const std::vector<std::string>& consumables, InitDone done) = 0;
    virtual void Buy(const std::string& productId, PurchaseDone done) = 0;
};

class LocalStoreService : public StoreService {
public:
    enum class Mode { Unavailable, Succeed, Fail, Cancel };
    // Reads "store.mode"; an unknown value is logged and counts as "unavailable".
    static Mode ModeFromSettings();

    void Initialize(const std::vector<std::string>& consumables, InitDone done) override;
    void Buy(const std::string& productId, PurchaseDone done) override;

private:
    Mode mode_ = Mode::Unavailable;
    std::vector<std::string> products_;
};

}  // namespace engine
