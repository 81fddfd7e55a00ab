#pragma once
// The back-end glue: a silent login by device id at start-up, the merge of the player
// statistics "Attempt", "MaxLevel" and "MaxScore" (the higher of server and local wins),
// the lives kept on the server and the lives gifted from it, the push registration with
// the notification channel "HighNotification", and the link of a games-service account.
//
// Everything goes through engine::Services::BackEnd() (and Push(), Games()); the title id
// is the setting "titleId". Init and RegisterForPush answer exactly once in every case:
// a back end that does not answer in time counts as a failure (kLoginTimeout,
// kPushTimeout) and a late answer is then dropped. The player never sees an error from
// here: failures are logged or passed on as the flag. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace ProjectNembra {

class PF {
public:
    static constexpr float kLoginTimeout = 10.0f;
    static constexpr float kPushTimeout = 10.0f;
    static constexpr const char* kChannelId = "HighNotification";

    // True once a device login has succeeded in this run; false after Init found no
    // connection or the login failed or timed out.
    static inline bool IsOnline = false;
    // Set by the launch when the service kit behind analytics and push is ready.
    static inline bool FirebaseInitialized = false;
    static inline std::int32_t ActiveAdManager = 0;
    static inline std::string android_id;
    static inline std::string ios_id;
    static inline std::string custom_id;

    // Lives gifted at login that the cap of 100 cut: {offered, added}, for the splash to
    // tell the player; cleared when read.
    struct GiftNotice {
        std::int32_t offered = 0;
        std::int32_t added = 0;
    };
    static inline std::optional<GiftNotice> PendingGiftNotice;

    // The back-end player id of this device (Database::PlayfabID).
    static std::string PlayFabID();
    static void SetPlayFabID(const std::string& value);

    // A login accepted in this run is held by the back end.
    static bool IsLoggedIn();

    // Offline: IsOnline = false, r(true). Online: logs in by device id (creating the
    // account); r(true) on success, r(false) on a login error or time-out. For an account
    // that already existed the statistics merge, the gift request and the lives follow,
    // without waiting for their answers.
    static void Init(std::function<void(bool)> r);
    // Sent only while logged in; nothing is queued. Their answers are not needed.
    static void SetLives(std::int32_t x);
    static void SetStat(const std::string& key, std::int32_t val);
    static void UpdateStat(const std::string& stat, std::int32_t val) { SetStat(stat, val); }
    static void SetAllStats();
    static void GetStats();
    static void GetGiftedLives();
    // Registers the push token; r is called once: at once without a token or a player id,
    // else on the registration's answer or its time-out.
    static void RegisterForPush(const std::string& pushToken, std::function<void()> r);
    // Signs in to the games service and links it; r(true) on every path.
    static void LinkPlayServices(std::function<void(bool)> r);
    // Sets the display name (see DisplayNameFor); x is called once.
    static void UpdateDisplayName(const std::string& name, std::function<void()> x);

    // A name of 3 characters or fewer gets a number from 10 to 98 appended; one of 25 or
    // more is cut to its first 24; others stay. Characters, not bytes: UTF-8 is cut
    // between characters.
    static std::string DisplayNameFor(const std::string& name, std::mt19937& random);
    // Android and iOS.
    static bool CheckForSupportedMobilePlatform();

    // Back to the start values (between tests).
    static void Reset();

private:
    static bool GetDeviceId();
    static void LinkGooglePlay(const std::string& serverAuthCode, std::function<void(bool)> r);
};

}  // namespace ProjectNembra
