#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services/BackEndService.h"

namespace engine {

// Test double of the back end. Each call is recorded; with `hold` off it answers on the
// next MainThread run from the scripted state below, with `hold` on (or `silent` for the
// login) it waits until Release. A held answer still answers exactly once.
class ScriptedBackEnd : public BackEndService {
public:
    // The scripted account.
    bool loginOk = true;
    bool newlyCreated = false;
    bool silentLogin = false;  // the login never answers
    std::string playerId = "PLAYER1";
    std::vector<BackEndStatistic> statistics;
    nlohmann::json giftAnswer = {{"messageValue", "0"}};  // GetGiftedLives' result
    bool hold = false;

    // What the game sent, in order: "Login", "GetStatistics", "UpdateStatistics",
    // "GetGiftedLives", "SetLives", "SetProfileLanguage", "UpdateDisplayName",
    // "RegisterPushToken", "LinkGamesAccount".
    std::vector<std::string> calls;
    std::vector<BackEndStatistic> updated;
    std::vector<nlohmann::json> livesSent;
    std::vector<std::string> displayNames;
    std::vector<std::string> tokens;
    BackEndLogin lastLogin;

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

    // Answers every held call, in order; returns how many.
    int Release();
    int Count(const std::string& call) const;

private:
    void Queue(std::function<void()> answer);
    std::deque<std::function<void()>> held_;
    std::string titleId_;
    bool loggedIn_ = false;
};

}  // namespace engine
