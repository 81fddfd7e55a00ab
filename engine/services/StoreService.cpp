#include "engine/services/StoreService.h"

#include "engine/platform/MainThread.h"

namespace engine {

void LocalStoreService::Initialize(const std::vector<std::string>&, InitDone done) {
    MainThread::Post([done] {
        if (done) done(false, "no in-app store on this machine");
    });
}

void LocalStoreService::Buy(const std::string& productId, PurchaseDone done) {
    MainThread::Post([done, productId] {
        if (done) done(false, productId, "no in-app store on this machine");
    });
}

}  // namespace engine
