/*
 * Answers sign-ins and score reports with a failure, posted through MainThread rather than called
 * directly.
 */
#include "engine/services/GamesService.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"

namespace engine {

void LocalGamesService::Authenticate(SignInDone done) {
    Log::Info("Games service: nobody is signed in on this machine");
    MainThread::Post([done] {
        if (done) done(false, GamesUser{});
    });
}

// Leaderboard and score are ignored; nothing is stored or sent.
void LocalGamesService::ReportScore(const std::string&, std::int64_t, std::function<void(bool)> done) {
    MainThread::Post([done] {
        if (done) done(false);
    });
}

}  // namespace engine
