// The HTTP client: the form's encoding, the addresses it refuses, and the local client
// posting to a tiny HTTP server on 127.0.0.1 that the test runs on a thread of its own
// (skipped when no local socket can be opened). Answers come on the main thread.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/platform/MainThread.h"
#include "engine/services/HttpClient.h"

namespace {

using engine::HttpAnswer;
using engine::HttpClient;
using engine::HttpField;
using engine::LocalHttpClient;
using engine::MainThread;

// What the server was sent.
struct Received {
    // The first line of the request without its line break. It stays empty when the headers never
    // arrived in full.
    std::string requestLine;
    std::string contentType;
    // Everything received after the blank line. It is shorter than the announced length if reading
    // gave up early.
    std::string body;
};

// A one-thread HTTP server on 127.0.0.1 at a free port. It answers each request with the
// given status and body, or (stall) reads the request and never answers. It stops by
// itself when it is destroyed; every wait inside it is bounded.
class TinyHttpServer {
public:
    // Only stores the answer; no socket or thread exists until Start.
    TinyHttpServer(int status, std::string body, bool stall = false)
        : status_(status), body_(std::move(body)), stall_(stall) {}
    // The order matters. Serve and Handle use listen_ and open_ without a lock, so the descriptors
    // may be closed only after the thread has been joined. After a failed Start there is no
    // thread, and listen_ may still be -1.
    ~TinyHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int fd : open_) close(fd);
        if (listen_ >= 0) close(listen_);
    }

    // False when no socket could be opened here.
    bool Start() {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        if (listen_ < 0) return false;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port. getsockname then writes the chosen one back
        // into addr, and port_ keeps it in host byte order.
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_, 8) != 0 ||
            getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return false;
        port_ = ntohs(addr.sin_port);
        // Started last, so the thread finds a listening socket, and a failed Start leaves no
        // thread behind.
        thread_ = std::thread([this] { Serve(); });
        return true;
    }
    // Gives a usable address only after Start has returned true; until then the port is 0.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy made under the lock, because the server thread may add a request while the
    // test looks.
    std::vector<Received> Requests() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    // Handles one connection at a time, so a slow request holds back the ones queued behind it.
    void Serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // Waits at most 20 ms at a time, so that stop_ is seen soon; a plain blocking accept
            // could keep the destructor's join waiting forever.
            if (poll(&p, 1, 20) <= 0) continue;
            const int fd = accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            Handle(fd);
        }
    }
    // Reads up to `want` more bytes (or to the end of the headers when want is 0).
    bool ReadMore(int fd, std::string& in) {
        // 200 waits of 20 ms give a silent client about 4 s. Running out of tries and being
        // stopped both return false, like a closed connection.
        for (int tries = 0; tries < 200 && !stop_; ++tries) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            char buffer[4096];
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            // 0 means the other side has closed the connection and a negative value is an error;
            // neither brings more data.
            if (n <= 0) return false;
            in.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    }
    void Handle(int fd) {
        std::string in;
        std::size_t headerEnd = std::string::npos;
        // The blank line may arrive split over two reads, so the whole buffer is searched again
        // after each one. If reading ends first, headerEnd stays npos and an empty Received is
        // recorded.
        while ((headerEnd = in.find("\r\n\r\n")) == std::string::npos)
            if (!ReadMore(fd, in)) break;
        Received r;
        if (headerEnd != std::string::npos) {
            const std::string head = in.substr(0, headerEnd);
            r.requestLine = head.substr(0, head.find("\r\n"));
            std::size_t length = 0;
            for (std::size_t at = 0; at < head.size();) {
                // The last header line has no line break left in head, so find gives npos and min
                // turns it into head.size(). The step to end + 2 then passes the end and stops the
                // loop.
                const std::size_t end = std::min(head.find("\r\n", at), head.size());
                const std::string line = head.substr(at, end - at);
                const auto colon = line.find(':');
                if (colon != std::string::npos) {
                    std::string name = line.substr(0, colon);
                    // Header names are case-insensitive in HTTP, so they are compared in lower
                    // case. The cast to unsigned char is needed because tolower is undefined for
                    // negative char values.
                    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    const std::string value = line.substr(line.find_first_not_of(' ', colon + 1));
                    if (name == "content-type") r.contentType = value;
                    if (name == "content-length") length = std::stoul(value);
                }
                at = end + 2;
            }
            // The 4 is the length of the blank line's "\r\n\r\n". Part of the body may have come
            // with the headers: with headerEnd 100 and 124 bytes read, 20 body bytes are here, and
            // a length of 30 means reading on.
            while (in.size() - headerEnd - 4 < length)
                if (!ReadMore(fd, in)) break;
            r.body = in.substr(headerEnd + 4);
        }
        {
            // Recorded before anything is answered, so a client that has its answer can rely on
            // finding its request in Requests().
            std::lock_guard lock(mutex_);
            received_.push_back(r);
        }
        if (stall_) {
            // The connection is kept open so that the client sees neither an answer nor a close.
            // Closing it here would end the client's wait early.
            open_.push_back(fd);
            return;
        }
        const std::string out = "HTTP/1.1 " + std::to_string(status_) +
                                " Whatever\r\nContent-Length: " + std::to_string(body_.size()) +
                                "\r\nConnection: close\r\n\r\n" + body_;
        // MSG_NOSIGNAL turns a write to a client that has hung up into an error return; without it
        // SIGPIPE could end the whole test program.
        send(fd, out.data(), out.size(), MSG_NOSIGNAL);
        close(fd);
    }

    int status_;
    std::string body_;
    bool stall_;
    int listen_ = -1;
    int port_ = 0;
    // Atomic because the test's thread sets it while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Guards received_ alone.
    std::mutex mutex_;
    std::vector<Received> received_;
    // Connections left unanswered by stall. The server thread adds to it and the destructor reads
    // it after the join, so it needs no lock.
    std::vector<int> open_;
};

class HttpClientTest : public EngineTest {
protected:
    // Runs the main-thread queue until pred holds, for at most 10 s of real time.
    static bool PumpUntil(const std::function<bool()>& pred) {
        // Real time is used because the client and the server work on threads that the engine's
        // frames do not drive. The predicate is tested after each run of the queue, so an answer
        // delivered in that pass is seen at once.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            MainThread::RunPending();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

// Letters, digits and - _ . ~ stay as they are, a space becomes +, and other bytes become % with
// two upper-case hex digits. The encoding goes byte by byte, so the two UTF-8 bytes C3 A9 give
// %C3%A9. A real plus becomes %2B and cannot be mistaken for a space.
TEST_F(HttpClientTest, FormPartsAreUrlEncoded) {
    struct Case {
        std::string text, encoded;
    };
    const Case cases[] = {
        {"add", "add"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a+b"},
        {"a&b=c", "a%26b%3Dc"},
        {"+%/?#", "%2B%25%2F%3F%23"},
        {"\n\r\t", "%0A%0D%09"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpClient::EncodeFormPart(c.text), c.encoded) << c.text;
}

// Names go through the same encoding as values, so "user device" becomes user+device. An empty
// value keeps its equals sign, and an empty form gives an empty string.
TEST_F(HttpClientTest, TheFormKeepsTheFieldOrderAndEncodesNamesAndValues) {
    const std::vector<HttpField> form = {{"vote", "3"}, {"action", "add"}, {"user device", "a&b"}, {"empty", ""}};
    EXPECT_EQ(HttpClient::EncodeForm(form), "vote=3&action=add&user+device=a%26b&empty=");
    EXPECT_EQ(HttpClient::EncodeForm({}), "");
}

// The scheme is matched without regard to case and a host must follow it. Spaces and line breaks
// are refused anywhere in the address, since they would break up the request line.
TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesWithAHostAreSent) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/vote.php", true},
        {"HTTPS://votes.example/vote.php", true},
        {"ftp://votes.example/vote.php", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"votes.example/vote.php", false},
        {"http://", false},
        {"http:///vote.php", false},
        {"http://votes.example/a b", false},
        {"http://votes.example/\r\nHost: other", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpClient::IsHttpAddress(c.url), c.ok) << c.url;
}

// The refusal goes through the main-thread queue like a real answer, so callers can count on
// PostForm returning before their callback runs.
TEST_F(HttpClientTest, ARefusedAddressIsAnsweredLaterWithAnErrorAndSendsNothing) {
    LocalHttpClient client;
    int answers = 0;
    HttpAnswer got;
    client.PostForm("file:///etc/passwd", {{"a", "b"}}, [&](const HttpAnswer& a) {
        ++answers;
        got = a;
    });
    EXPECT_EQ(answers, 0) << "never answered from inside the call";
    MainThread::RunPending();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.error.empty());
}

TEST_F(HttpClientTest, PostsTheFormAndHandsTheAnswerToTheMainThread) {
    TinyHttpServer server(200, "thanks");
    if (!server.Start()) GTEST_SKIP() << "no local socket can be opened here";
    LocalHttpClient client;
    const auto mainThread = std::this_thread::get_id();
    std::optional<HttpAnswer> got;
    std::thread::id answeredOn;
    client.PostForm(server.Url("/vote.php"),
                    {{"action", "add"}, {"user_device", "d e&f"}, {"vote", "3"}, {"app_version", "unknown"}},
                    [&](const HttpAnswer& a) {
                        got = a;
                        answeredOn = std::this_thread::get_id();
                    });
    // Asserted because the lines below dereference got, which is empty if no answer came in time.
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->ok) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->text, "thanks");
    EXPECT_EQ(answeredOn, mainThread);
    const auto requests = server.Requests();
    // Exactly one request also shows that the client did not send the form twice.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "POST /vote.php HTTP/1.1");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body, "action=add&user_device=d+e%26f&vote=3&app_version=unknown");
}

// An answer that arrives with status 500 is still not ok. The status and body are kept for the
// caller, and the error text is made from the status.
TEST_F(HttpClientTest, AnErrorStatusIsReportedAsAnErrorWithTheAnswerKept) {
    TinyHttpServer server(500, "broken");
    if (!server.Start()) GTEST_SKIP() << "no local socket can be opened here";
    LocalHttpClient client;
    std::optional<HttpAnswer> got;
    client.PostForm(server.Url("/vote.php"), {{"vote", "never"}}, [&](const HttpAnswer& a) { got = a; });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->status, 500);
    EXPECT_EQ(got->error, "HTTP 500");
    EXPECT_EQ(got->text, "broken");
}

TEST_F(HttpClientTest, AClosedPortIsANetworkError) {
    int port = 0;
    {
        TinyHttpServer probe(200, "");
        if (!probe.Start()) GTEST_SKIP() << "no local socket can be opened here";
        const std::string url = probe.Url("");
        port = std::stoi(url.substr(url.rfind(':') + 1));
    }  // closed again: nothing listens there now
    LocalHttpClient client;
    std::optional<HttpAnswer> got;
    client.PostForm("http://127.0.0.1:" + std::to_string(port) + "/vote.php", {{"vote", "1"}},
                    [&](const HttpAnswer& a) { got = a; });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok);
    // Status 0 tells a failed connection apart from an HTTP error, which carries the server's own
    // status.
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->error.empty());
}

TEST_F(HttpClientTest, AServerThatNeverAnswersRunsIntoTheTimeOut) {
    TinyHttpServer server(200, "", /*stall=*/true);
    if (!server.Start()) GTEST_SKIP() << "no local socket can be opened here";
    // 300 ms is far below the 10 s of PumpUntil, so the client's own limit has to end the wait.
    LocalHttpClient client(std::chrono::milliseconds(300));
    std::optional<HttpAnswer> got;
    client.PostForm(server.Url("/vote.php"), {{"vote", "5"}}, [&](const HttpAnswer& a) { got = a; });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok);
    EXPECT_FALSE(got->error.empty());
}

TEST_F(HttpClientTest, EndingTheClientAbortsThePostInFlightAndAnswersEveryWaitingPost) {
    TinyHttpServer server(200, "", /*stall=*/true);
    if (!server.Start()) GTEST_SKIP() << "no local socket can be opened here";
    // Declared outside the client's block because the callbacks write to them after the client is
    // gone.
    int answers = 0, errors = 0;
    auto done = [&](const HttpAnswer& a) {
        ++answers;
        errors += a.ok ? 0 : 1;
    };
    {
        // The 60 s limit is longer than PumpUntil waits, so answers seen within its 10 s must come
        // from ending the client and not from a time-out.
        LocalHttpClient client(std::chrono::seconds(60));
        client.PostForm(server.Url("/1"), {{"vote", "1"}}, done);
        client.PostForm(server.Url("/2"), {{"vote", "2"}}, done);
        // Let the first reach the stalled server.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The server records a request before it stalls, so a non-empty list means that one post
        // is in flight when the client ends.
        while (server.Requests().empty() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Ending the client runs no callback by itself. Both answers wait in the main-thread queue
    // until PumpUntil runs it.
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(PumpUntil([&] { return answers == 2; }));
    EXPECT_EQ(errors, 2);
}

}  // namespace
