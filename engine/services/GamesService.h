#pragma once
// The games service: sign-in of the local user (its name and a server auth code for the
// back end) and leaderboard score reports. Answers arrive once, on the main thread.
// LocalGamesService: nobody is ever signed in on this machine.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct GamesUser {
    std::string userName;
    std::string serverAuthCode;
};

class GamesService {
public:
    using SignInDone = std::function<void(bool ok, const GamesUser& user)>;
    virtual ~GamesService() = default;
    virtual void Authenticate(SignInDone done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> done) = 0;
};

class LocalGamesService : public GamesService {
public:
    void Authenticate(SignInDone done) override;
    bool IsAuthenticated() const override { return false; }
    void ReportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> done) override;
};

}  // namespace engine
