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

#include "engine/platform/MainThread.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AppUpdateService.h"
#include "engine/services/BackEndService.h"
#include "engine/services/GamesService.h"
#include "engine/services/HttpClient.h"
#include "engine/services/NativeBridge.h"
#include "engine/services/PushService.h"
#include "engine/services/RatingPopupPackage.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ReviewService.h"
#include "engine/services/ServiceKit.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/StoreService.h"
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

    static BackEndService& BackEnd() { return BackEndSlot().Get(); }
    static void SetBackEnd(std::unique_ptr<BackEndService> s) { BackEndSlot().Set(std::move(s)); }

    static ServiceKit& Kit() { return KitSlot().Get(); }
    static void SetKit(std::unique_ptr<ServiceKit> s) { KitSlot().Set(std::move(s)); }

    static RemoteConfig& Remote() { return RemoteSlot().Get(); }
    static void SetRemote(std::unique_ptr<RemoteConfig> s) { RemoteSlot().Set(std::move(s)); }

    static AppUpdateService& Updates() { return UpdatesSlot().Get(); }
    static void SetUpdates(std::unique_ptr<AppUpdateService> s) { UpdatesSlot().Set(std::move(s)); }

    static PushService& Push() { return PushSlot().Get(); }
    static void SetPush(std::unique_ptr<PushService> s) { PushSlot().Set(std::move(s)); }

    static AnalyticsService& Analytics() { return AnalyticsSlot().Get(); }
    static void SetAnalytics(std::unique_ptr<AnalyticsService> s) { AnalyticsSlot().Set(std::move(s)); }

    static GamesService& Games() { return GamesSlot().Get(); }
    static void SetGames(std::unique_ptr<GamesService> s) { GamesSlot().Set(std::move(s)); }

    static ShareSheet& Share() { return ShareSlot().Get(); }
    static void SetShare(std::unique_ptr<ShareSheet> s) { ShareSlot().Set(std::move(s)); }

    static AdService& AdNetwork() { return AdNetworkSlot().Get(); }
    static void SetAdNetwork(std::unique_ptr<AdService> s) { AdNetworkSlot().Set(std::move(s)); }

    static StoreService& Store() { return StoreSlot().Get(); }
    static void SetStore(std::unique_ptr<StoreService> s) { StoreSlot().Set(std::move(s)); }

    static HttpClient& Http() { return HttpSlot().Get(); }
    static void SetHttp(std::unique_ptr<HttpClient> s) { HttpSlot().Set(std::move(s)); }

    static RatingPopupPackage& RatingPopup() { return RatingPopupSlot().Get(); }
    static void SetRatingPopup(std::unique_ptr<RatingPopupPackage> s) { RatingPopupSlot().Set(std::move(s)); }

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
        BackEndSlot().Reset();
        KitSlot().Reset();
        RemoteSlot().Reset();
        UpdatesSlot().Reset();
        PushSlot().Reset();
        AnalyticsSlot().Reset();
        GamesSlot().Reset();
        ShareSlot().Reset();
        AdNetworkSlot().Reset();
        StoreSlot().Reset();
        HttpSlot().Reset();
        RatingPopupSlot().Reset();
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
    static ServiceSlot<BackEndService>& BackEndSlot() {
        static ServiceSlot<BackEndService> slot([]() -> std::unique_ptr<BackEndService> {
            return std::make_unique<LocalBackEnd>(LocalBackEnd::ModeFromSettings());
        });
        return slot;
    }
    static ServiceSlot<ServiceKit>& KitSlot() {
        static ServiceSlot<ServiceKit> slot(
            []() -> std::unique_ptr<ServiceKit> { return std::make_unique<LocalServiceKit>(); });
        return slot;
    }
    static ServiceSlot<RemoteConfig>& RemoteSlot() {
        static ServiceSlot<RemoteConfig> slot(
            []() -> std::unique_ptr<RemoteConfig> { return std::make_unique<LocalRemoteConfig>(); });
        return slot;
    }
    static ServiceSlot<AppUpdateService>& UpdatesSlot() {
        static ServiceSlot<AppUpdateService> slot(
            []() -> std::unique_ptr<AppUpdateService> { return std::make_unique<LocalAppUpdateService>(); });
        return slot;
    }
    static ServiceSlot<PushService>& PushSlot() {
        static ServiceSlot<PushService> slot(
            []() -> std::unique_ptr<PushService> { return std::make_unique<LocalPushService>(); });
        return slot;
    }
    static ServiceSlot<AnalyticsService>& AnalyticsSlot() {
        static ServiceSlot<AnalyticsService> slot(
            []() -> std::unique_ptr<AnalyticsService> { return std::make_unique<LocalAnalytics>(); });
        return slot;
    }
    static ServiceSlot<GamesService>& GamesSlot() {
        static ServiceSlot<GamesService> slot(
            []() -> std::unique_ptr<GamesService> { return std::make_unique<LocalGamesService>(); });
        return slot;
    }
    static ServiceSlot<ShareSheet>& ShareSlot() {
        static ServiceSlot<ShareSheet> slot(
            []() -> std::unique_ptr<ShareSheet> { return std::make_unique<LocalShareSheet>(); });
        return slot;
    }
    static ServiceSlot<AdService>& AdNetworkSlot() {
        static ServiceSlot<AdService> slot(
            []() -> std::unique_ptr<AdService> { return std::make_unique<LocalAdService>(); });
        return slot;
    }
    static ServiceSlot<StoreService>& StoreSlot() {
        static ServiceSlot<StoreService> slot(
            []() -> std::unique_ptr<StoreService> { return std::make_unique<LocalStoreService>(); });
        return slot;
    }
    static ServiceSlot<HttpClient>& HttpSlot() {
        // The client answers through the main-thread queue until it has ended: the queue is
        // made first, so that it is also ended last at exit.
        MainThread::PendingCount();
        static ServiceSlot<HttpClient> slot(
            []() -> std::unique_ptr<HttpClient> { return std::make_unique<LocalHttpClient>(); });
        return slot;
    }
    static ServiceSlot<RatingPopupPackage>& RatingPopupSlot() {
        static ServiceSlot<RatingPopupPackage> slot(
            []() -> std::unique_ptr<RatingPopupPackage> { return std::make_unique<LocalRatingPopupPackage>(); });
        return slot;
    }
    static ServiceSlot<NativeBridge>& NativeSlot() {
        static ServiceSlot<NativeBridge> slot(
            []() -> std::unique_ptr<NativeBridge> { return std::make_unique<UnavailableNativeBridge>(); });
        return slot;
    }
};

}  // namespace engine
