/*
 * Keeps the registered drawers and draws them by ScreenSpaceOrder, ties in order of registration.
 * Given a `first` callback, DrawAll runs it in parallel bands together with the leading drawers
 * that accept row drawing, then draws the remaining ones one at a time on the whole canvas.
 */
#include "engine/video/ScreenSpaceDrawer.h"

#include <algorithm>
#include <cstdint>

#include "engine/video/Canvas.h"
#include "engine/video/ParallelFor.h"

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
    // Registering again changes nothing: the drawer keeps its serial and its place among ties.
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

void ScreenSpaceDrawer::DrawAll(Canvas& canvas, const std::function<void(int y0, int y1)>& first) {
    // A copy in order, so drawers may come and go while drawing; one that went is skipped.
    std::vector<Entry> order = D().list;
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        const int oa = a.drawer->ScreenSpaceOrder(), ob = b.drawer->ScreenSpaceOrder();
        return oa != ob ? oa < ob : a.serial < b.serial;
    });
    // Compares the pointer without following it, so a destroyed drawer is skipped. The serial
    // tells apart a drawer registered anew at the same address, which waits for the next DrawAll.
    auto live = [](const Entry& e) {
        for (const Entry& now : D().list)
            if (now.drawer == e.drawer && now.serial == e.serial) return true;
        return false;
    };
    size_t next = 0;
    if (first) {
        // The leading drawers that draw band by band, prepared here.
        std::vector<ScreenSpaceDrawer*> banded;
        for (; next < order.size(); ++next) {
            if (!live(order[next])) continue;
            // Stops at the first refusal, since a later drawer put into the bands would end up
            // beneath this one.
            if (!order[next].drawer->PrepareScreenSpaceRows(canvas)) break;
            banded.push_back(order[next].drawer);
        }
        const RectInt clip = canvas.Clip();
        // Band 0 holds the top rows, as in the world's drawing.
        const int bands = ParallelFor::FineRowBands(canvas.Height());
        ParallelFor::Run(bands, [&](int band) {
            const int b = bands - 1 - band;
            // Neighbouring bands compute their common edge alike, so no row is missed or done
            // twice: 10 rows in 3 bands split at 3 and 6, and band 0 gets 6 to 10.
            const int top = canvas.Height() * b / bands, bottom = canvas.Height() * (b + 1) / bands;
            // `first` sees every row; the drawers draw inside the clip.
            first(top, bottom);
            const int y0 = std::max(clip.y, top), y1 = std::min(clip.YMax(), bottom);
            if (y0 >= y1) return;
            // Each band has its own canvas over the shared pixels, so drawing state set on one
            // thread does not reach another.
            Canvas view(canvas.Pixels(), canvas.Width(), canvas.Height());
            view.SetTransform(canvas.Transform());
            for (ScreenSpaceDrawer* drawer : banded) drawer->DrawScreenSpaceRows(view, y0, y1);
        });
    }
    // Starts at the drawer that refused rows, or at 0 without a callback.
    for (; next < order.size(); ++next)
        if (live(order[next])) order[next].drawer->DrawScreenSpace(canvas);
}

}  // namespace engine
