/*
 * Stores the callbacks of initialisation and purchases until a test answers them. A new Initialize
 * replaces the waiting one, while purchases pile up in step with bought, so one index serves both
 * lists.
 */
#include "kit/services/ScriptedStoreService.h"

namespace engine {

void ScriptedStoreService::Initialize(const std::vector<std::string>& products, InitDone done) {
    ++initRequests;
    consumables = products;
    init_ = std::move(done);
}

void ScriptedStoreService::Buy(const std::string& productId, PurchaseDone done) {
    bought.push_back(productId);
    purchases_.push_back(std::move(done));
}

bool ScriptedStoreService::AnswerInit(bool ok) {
    if (!init_) return false;
    // Calling a copy leaves init_ in place for a repeated answer.
    InitDone done = init_;
    done(ok, ok ? "" : "scripted failure");
    return true;
}

bool ScriptedStoreService::AnswerPurchase(std::size_t index, bool ok, const std::string& error) {
    // A purchase made with an empty callback counts as none.
    if (index >= purchases_.size() || !purchases_[index]) return false;
    PurchaseDone done = purchases_[index];
    done(ok, bought[index], error);
    return true;
}

}  // namespace engine
