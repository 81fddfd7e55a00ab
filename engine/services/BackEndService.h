#pragma once
// The cloud back end: a title id, a login by device or custom id (which may create the
// account), player statistics, cloud scripts, the profile language, the display name, the
// push token and the link of a games-service account.
//
// Every call answers exactly once through its callback, on the main thread, and never from
// inside the call itself (a later frame). A callback may be empty.
//
// LocalBackEnd keeps a real account on this machine, in <data folder>/backend-account.json
// (written whole through a rename), so statistics and lives survive restarts. Its mode, the
// setting "backEnd.mode", picks the path to try by hand:
//   "online"       (default) the account answers every call
//   "offline"      the service cannot be reached: every call fails
//   "newAccount"   every login reports a newly created account
//   "loginError"   every login fails
//   "noAnswer"     no call is ever answered
// Gifted lives wait in the account (QueueGift; also one whole number a line in
// <data folder>/backend-gifts.txt, taken in at the next login) until the cloud script
// "GetGiftedLives" hands them out as {"messageValue": "<lives>"}.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct BackEndLogin {
    std::string id;              // the device or custom id
    bool androidDevice = false;  // an Android device id rather than a custom id
    bool createAccount = true;
    std::string deviceModel;
    std::string operatingSystem;
    std::map<std::string, std::string> customTags;
};

struct BackEndLoginResult {
    bool ok = false;
    std::string playerId;
    bool newlyCreated = false;
    std::string error;  // filled when not ok
};

struct BackEndStatistic {
    std::string name;
    std::int32_t value = 0;
};

class BackEndService {
public:
    using LoginDone = std::function<void(const BackEndLoginResult&)>;
    using Done = std::function<void(bool ok)>;
    using StatisticsDone = std::function<void(bool ok, const std::vector<BackEndStatistic>&)>;
    using ScriptDone = std::function<void(bool ok, const nlohmann::json& result)>;
    using ErrorDone = std::function<void(bool ok, const std::string& error)>;

    virtual ~BackEndService() = default;
    virtual void SetTitleId(const std::string& titleId) = 0;
    virtual std::string TitleId() const = 0;
    virtual void Login(const BackEndLogin& login, LoginDone done) = 0;
    // A login made earlier in this run is held.
    virtual bool IsLoggedIn() const = 0;
    virtual void GetStatistics(StatisticsDone done) = 0;
    virtual void UpdateStatistics(const std::vector<BackEndStatistic>& statistics, Done done) = 0;
    // generateEvent false: no event-stream entry is recorded for the call.
    virtual void ExecuteCloudScript(const std::string& name, const nlohmann::json& parameter, bool generateEvent,
                                    ScriptDone done) = 0;
    virtual void SetProfileLanguage(const std::string& language, ErrorDone done) = 0;
    virtual void UpdateDisplayName(const std::string& name, Done done) = 0;
    virtual void RegisterPushToken(const std::string& token, bool sendConfirmation, Done done) = 0;
    virtual void LinkGamesAccount(const std::string& serverAuthCode, bool forceLink, Done done) = 0;
};

class LocalBackEnd : public BackEndService {
public:
    enum class Mode { Online, Offline, NewAccount, LoginError, NoAnswer };
    static constexpr const char* kAccountFile = "backend-account.json";
    static constexpr const char* kGiftsFile = "backend-gifts.txt";

    explicit LocalBackEnd(Mode mode);
    // The mode from the setting "backEnd.mode" (unknown names are logged and read as online).
    static Mode ModeFromSettings();
    // Appends one gift to <data folder>/backend-gifts.txt for the next login.
    static bool QueueGiftInFile(const std::string& lives);

    void SetTitleId(const std::string& titleId) override { titleId_ = titleId; }
    std::string TitleId() const override { return titleId_; }
    void Login(const BackEndLogin& login, LoginDone done) override;
    bool IsLoggedIn() const override { return loggedIn_; }
    void GetStatistics(StatisticsDone done) override;
    void UpdateStatistics(const std::vector<BackEndStatistic>& statistics, Done done) override;
    void ExecuteCloudScript(const std::string& name, const nlohmann::json& parameter, bool generateEvent,
                            ScriptDone done) override;
    void SetProfileLanguage(const std::string& language, ErrorDone done) override;
    void UpdateDisplayName(const std::string& name, Done done) override;
    void RegisterPushToken(const std::string& token, bool sendConfirmation, Done done) override;
    void LinkGamesAccount(const std::string& serverAuthCode, bool forceLink, Done done) override;

    // Queues gifted lives in the account (stored at once).
    void QueueGift(std::int32_t lives);
    const nlohmann::json& Account() const { return account_; }

private:
    template <class F>
    void Answer(F&& f);
    bool Reachable() const { return mode_ != Mode::Offline && mode_ != Mode::NoAnswer; }
    void LoadAccount();
    bool SaveAccount();
    void TakeGiftsFile();

    Mode mode_;
    std::string titleId_;
    bool loggedIn_ = false;
    bool loaded_ = false;
    nlohmann::json account_ = nlohmann::json::object();
};

}  // namespace engine
