#pragma once
// Where the game finds its outside services. Each service is an interface with a local
// stand-in that is made on first use; tests (and platform builds) install their own with
// the setter, and Reset puts every service back to its stand-in.
//
// To add a service (analytics, ads, store, push, back end, remote config, ...): declare its
// interface and stand-in in engine/services/<Name>.h (its scripted double in the test kit,
// tests/kit/services/), add one slot below with a factory for the
// stand-in, a getter and a setter, and reset the slot in Reset().
#include <memory>
#include <utility>

#include "engine/services/NativeBridge.h"
#include "engine/services/ReviewService.h"
#include "engine/services/UrlOpener.h"

namespace engine {

// One installed service, made by its factory when first asked for.
template <class T>
class ServiceSlot {
public:
    using Factory = std::unique_ptr<T> (*)();
    explicit ServiceSlot(Factory factory) : factory_(factory) {}

    T& Get() {
        if (!service_) service_ = factory_();
        return *service_;
    }
    void Set(std::unique_ptr<T> service) { service_ = std::move(service); }
    void Reset() { service_.reset(); }

private:
    Factory factory_;
    std::unique_ptr<T> service_;
};

class Services {
public:
    static ReviewService& Review() { return ReviewSlot().Get(); }
    static void SetReview(std::unique_ptr<ReviewService> s) { ReviewSlot().Set(std::move(s)); }

    static UrlOpener& Urls() { return UrlSlot().Get(); }
    static void SetUrls(std::unique_ptr<UrlOpener> s) { UrlSlot().Set(std::move(s)); }

    static NativeBridge& Native() { return NativeSlot().Get(); }
    static void SetNative(std::unique_ptr<NativeBridge> s) { NativeSlot().Set(std::move(s)); }

    // Installs a service and returns it typed, for tests: auto& fake = Services::Install<...>().
    template <class Fake, class Setter>
    static Fake& Install(Setter set) {
        auto owned = std::make_unique<Fake>();
        Fake& ref = *owned;
        set(std::move(owned));
        return ref;
    }

    static void Reset() {
        ReviewSlot().Reset();
        UrlSlot().Reset();
        NativeSlot().Reset();
    }

private:
    static ServiceSlot<ReviewService>& ReviewSlot() {
        static ServiceSlot<ReviewService> slot(
            []() -> std::unique_ptr<ReviewService> { return std::make_unique<LocalReviewService>(); });
        return slot;
    }
    static ServiceSlot<UrlOpener>& UrlSlot() {
        static ServiceSlot<UrlOpener> slot([]() -> std::unique_ptr<UrlOpener> {
            return std::make_unique<LocalUrlOpener>(LocalUrlOpener::DesktopSessionPresent());
        });
        return slot;
    }
    static ServiceSlot<NativeBridge>& NativeSlot() {
        static ServiceSlot<NativeBridge> slot(
            []() -> std::unique_ptr<NativeBridge> { return std::make_unique<UnavailableNativeBridge>(); });
        return slot;
    }
};

}  // namespace engine
