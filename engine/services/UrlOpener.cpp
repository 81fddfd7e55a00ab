#include "engine/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {
namespace {
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool UrlOpener::IsOpenableLink(const std::string& url) {
    if (!StartsWithNoCase(url, "http:") && !StartsWithNoCase(url, "https:") && !StartsWithNoCase(url, "mailto:"))
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// ---- LocalUrlOpener ----

LocalUrlOpener::LocalUrlOpener(bool launch) : launch_(launch) {}

LocalUrlOpener::~LocalUrlOpener() { ReapFinished(); }

bool LocalUrlOpener::DesktopSessionPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

void LocalUrlOpener::ReapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;  // finished, or no longer ours
    });
}

void LocalUrlOpener::Open(const std::string& url, OpenDone done) {
    ReapFinished();
    if (!IsOpenableLink(url)) {
        Log::Error("UrlOpener: refusing to open ", url.substr(0, 80), " (only http, https and mailto links)");
        if (done) done(false);
        return;
    }
    Log::Info("open link: ", url);
    bool opened = false;
    if (launch_) {
        std::string program = "xdg-open";
        std::string link = url;
        char* argv[] = {program.data(), link.data(), nullptr};
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
        if (rc == 0) {
            children_.push_back(pid);
            opened = true;
        } else {
            Log::Error("UrlOpener: xdg-open could not be started: ", std::strerror(rc));
        }
    }
    if (done) done(opened);
}

}  // namespace engine
