#pragma once
// The rating pop-up package: it decides when the rating pop-up may be shown (its display
// conditions), holds the pop-up's texts and the minimum number of stars that opens the
// app's store page, keeps the never-show-again mark, opens the store page and hears when
// the pop-up has closed. The game builds the pop-up itself and hands the package a way to
// make it; the package makes it only when its conditions allow.
//
// LocalRatingPopupPackage stands in on desktop builds. Its conditions: never once the
// never-show mark is set, and at most once in 24 hours. The mark and the time of the last
// showing are kept in <data folder>/rating-popup.json (written whole through a rename); a
// damaged file is logged and read as never shown, and the next showing rewrites it. The
// store page is the setting "links.store", opened through the UrlOpener service.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct RatingPopupTexts {
    std::string question;
    // An empty label means the button is not offered.
    std::string sendLabel;
    std::string notNowLabel;
    std::string neverLabel;
    // A vote of at least this many stars opens the store page.
    int minStarsForStore = 4;
};

class RatingPopupPackage {
public:
    virtual ~RatingPopupPackage() = default;
    virtual const RatingPopupTexts& Texts() const = 0;
    // Makes the pop-up through make when the display conditions allow it now, and counts
    // that as a showing. True when it was made.
    virtual bool ShowPopup(const std::function<void()>& make) = 0;
    // The never-show-again mark: the pop-up is not offered again.
    virtual void NeverShow() = 0;
    virtual bool IsNeverShown() const = 0;
    // Opens the app's page in the store.
    virtual void OpenStorePage() = 0;
    // The pop-up has closed.
    virtual void PopupClosed() = 0;
};

class LocalRatingPopupPackage : public RatingPopupPackage {
public:
    static constexpr const char* kStateFile = "rating-popup.json";
    static constexpr std::int64_t kSecondsBetweenShowings = 24 * 60 * 60;
    using Clock = std::function<std::int64_t()>;  // seconds since the epoch

    // The texts default to the shipped ones; clock defaults to the system clock.
    explicit LocalRatingPopupPackage(RatingPopupTexts texts = DefaultTexts(), Clock clock = {});
    static RatingPopupTexts DefaultTexts();

    const RatingPopupTexts& Texts() const override { return texts_; }
    bool ShowPopup(const std::function<void()>& make) override;
    void NeverShow() override;
    bool IsNeverShown() const override;
    void OpenStorePage() override;
    void PopupClosed() override;

    // Whether the conditions allow a showing now.
    bool MayShow() const;

private:
    void Load() const;
    bool Save() const;

    RatingPopupTexts texts_;
    Clock clock_;
    mutable bool loaded_ = false;
    mutable bool neverShow_ = false;
    mutable std::int64_t lastShown_ = 0;
    mutable bool everShown_ = false;
};

}  // namespace engine
