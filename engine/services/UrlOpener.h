#pragma once
// Opening a web page or a new mail by link. Only http:, https: and mailto: links are
// opened; anything else is refused and logged. Every request answers exactly once.
// LocalUrlOpener serves players on desktop builds; the test kit has a recording double.
#include <sys/types.h>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // opened: the link was handed to something that shows it.
    using OpenDone = std::function<void(bool opened)>;

    virtual ~UrlOpener() = default;
    // done is called exactly once (an empty done is allowed).
    virtual void Open(const std::string& url, OpenDone done) = 0;

    // An http:, https: or mailto: link (scheme in any case) without control characters.
    static bool IsOpenableLink(const std::string& url);
};

// Logs every link. With launching on, hands openable links to xdg-open, started directly
// with the link as its one argument (never through a shell), and answers true once it has
// started; otherwise answers false.
class LocalUrlOpener : public UrlOpener {
public:
    explicit LocalUrlOpener(bool launch);
    ~LocalUrlOpener() override;
    void Open(const std::string& url, OpenDone done) override;

    // Launching is on where a desktop session is present (DISPLAY or WAYLAND_DISPLAY).
    static bool DesktopSessionPresent();

private:
    void ReapFinished();
    bool launch_;
    std::vector<pid_t> children_;
};
}  // namespace engine
