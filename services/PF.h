#pragma once
// The back-end glue: login by device id, the player statistics "Attempt", "MaxLevel" and
// "MaxScore", the lives kept on the server, push registration and the games-service link.
//
// This build carries no back-end client library, so no login ever succeeds: Init answers
// true offline (IsOnline false) and false online (the login cannot be made), and every
// statistics, lives and cloud-script call is dropped, exactly as the game does while it is
// not logged in. The player never sees an error from here. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

namespace ProjectNembra {

class PF {
public:
    // True once a device login has succeeded in this run.
    static inline bool IsOnline = false;
    // Set by the launch when the service kit behind analytics and push is ready.
    static inline bool FirebaseInitialized = false;
    static inline std::int32_t ActiveAdManager = 0;
    static inline std::string android_id;
    static inline std::string ios_id;
    static inline std::string custom_id;

    // The back-end player id of this device (Database::PlayfabID).
    static std::string PlayFabID();
    static void SetPlayFabID(const std::string& value);

    // Whether a login made earlier in this run is held. Always false in this build.
    static bool IsLoggedIn();

    // Offline: IsOnline = false, r(true). Online: the login is attempted; without a client
    // it fails and r(false) is called.
    static void Init(std::function<void(bool)> r);
    // Sent only while logged in; nothing is queued.
    static void SetLives(std::int32_t x);
    static void SetStat(const std::string& key, std::int32_t val);
    static void UpdateStat(const std::string& stat, std::int32_t val) { SetStat(stat, val); }
    static void SetAllStats();
    // Without a token or a player id: logs "push bos" and calls r at once; otherwise the
    // registration cannot be made in this build and r is called as after a failed request.
    static void RegisterForPush(const std::string& pushToken, std::function<void()> r);
    // The games service cannot authenticate in this build: r(true), as after a failed
    // sign-in.
    static void LinkPlayServices(std::function<void(bool)> r);

    // Back to the start values (between tests).
    static void Reset();
};

}  // namespace ProjectNembra
