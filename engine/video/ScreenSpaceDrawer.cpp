#include "engine/video/ScreenSpaceDrawer.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {
struct Entry {
    ScreenSpaceDrawer* drawer;
    uint64_t serial;
};
struct Drawers {
    std::vector<Entry> list;
    uint64_t nextSerial = 0;
};
Drawers& D() {
    static Drawers d;
    return d;
}
}  // namespace

ScreenSpaceDrawer::~ScreenSpaceDrawer() { Unregister(this); }

void ScreenSpaceDrawer::Register(ScreenSpaceDrawer* drawer) {
    if (!drawer || IsRegistered(drawer)) return;
    D().list.push_back({drawer, D().nextSerial++});
}

void ScreenSpaceDrawer::Unregister(ScreenSpaceDrawer* drawer) {
    auto& list = D().list;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.drawer == drawer; }),
               list.end());
}

bool ScreenSpaceDrawer::IsRegistered(const ScreenSpaceDrawer* drawer) {
    for (const Entry& e : D().list)
        if (e.drawer == drawer) return true;
    return false;
}

void ScreenSpaceDrawer::DrawAll(Canvas& canvas) {
    // A copy in order, so drawers may come and go while drawing; one that went is skipped.
    std::vector<Entry> order = D().list;
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        const int oa = a.drawer->ScreenSpaceOrder(), ob = b.drawer->ScreenSpaceOrder();
        return oa != ob ? oa < ob : a.serial < b.serial;
    });
    for (const Entry& e : order) {
        bool live = false;
        for (const Entry& now : D().list)
            if (now.drawer == e.drawer && now.serial == e.serial) live = true;
        if (live) e.drawer->DrawScreenSpace(canvas);
    }
}

}  // namespace engine
