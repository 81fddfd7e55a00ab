#pragma once
#include <string>
#include <vector>

#include "engine/services/StoreService.h"

namespace engine {

// Test double. Initialisation and purchases wait until the test answers them; answers
// can be given more than once for one request, as a faulty store might.
class ScriptedStoreService : public StoreService {
public:
    std::vector<std::string> consumables;  // as given to the last Initialize
    std::vector<std::string> bought;       // product ids asked for, in order
    int initRequests = 0;

    void Initialize(const std::vector<std::string>& products, InitDone done) override;
    void Buy(const std::string& productId, PurchaseDone done) override;

    // Answer the last initialisation / the purchase at index (0 = first); false when none.
    bool AnswerInit(bool ok);
    bool AnswerPurchase(std::size_t index, bool ok, const std::string& error = "");

private:
    InitDone init_;
    std::vector<PurchaseDone> purchases_;
};

}  // namespace engine
