#pragma once
// Posting a URL-encoded form to a web address and hearing back the answer's text or a
// network error.
//
// Only http: and https: addresses are sent; anything else is answered at once as an error
// and sends nothing. The fields go into the body in the order given, each name and value
// URL-encoded (letters, digits and "-_.~" as they are, a space as "+", every other byte
// as %XX). An answer whose status is 400 or above counts as an error ("HTTP 500").
//
// Every post answers exactly once through its callback, on the main thread (through
// MainThread), never from inside the call itself. A callback may be empty. The caller
// binds what the callback touches to its own lifetime: the answer may come after the
// caller has gone.
//
// LocalHttpClient sends the posts with libcurl on one worker thread of its own, in the
// order they were made, each with a time-out; the main thread never waits for the
// network. Ending the client aborts the post in flight, answers every post still waiting
// with an error and joins the worker.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpField {
    std::string name;
    std::string value;
};

struct HttpAnswer {
    // False for a network error (no connection, time-out, refused address, an HTTP error
    // status); error then tells what happened.
    bool ok = false;
    std::string error;
    // The answer's text (also kept for an HTTP error status).
    std::string text;
    // The HTTP status, 0 when no answer came.
    long status = 0;
};

class HttpClient {
public:
    using PostDone = std::function<void(const HttpAnswer&)>;

    virtual ~HttpClient() = default;
    // Posts the fields as application/x-www-form-urlencoded to url; done is called exactly
    // once, on the main thread.
    virtual void PostForm(const std::string& url, const std::vector<HttpField>& fields, PostDone done) = 0;

    // An http: or https: address (scheme in any case) with a host, and without spaces or
    // control characters.
    static bool IsHttpAddress(const std::string& url);
    // The form body: name=value pairs joined by "&", in the given order.
    static std::string EncodeForm(const std::vector<HttpField>& fields);
    // One name or value encoded for a form.
    static std::string EncodeFormPart(const std::string& text);
};

class LocalHttpClient : public HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};
    // Answers longer than this are cut; the rest is not read.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

    // timeout: the most a whole post may take, connection included.
    explicit LocalHttpClient(std::chrono::milliseconds timeout = kDefaultTimeout);
    ~LocalHttpClient() override;
    LocalHttpClient(const LocalHttpClient&) = delete;
    LocalHttpClient& operator=(const LocalHttpClient&) = delete;

    void PostForm(const std::string& url, const std::vector<HttpField>& fields, PostDone done) override;

private:
    struct Request {
        std::string url;
        std::string body;
        PostDone done;
    };
    void Run();
    HttpAnswer Send(const Request& request);
    static void Answer(PostDone done, HttpAnswer answer);

    std::chrono::milliseconds timeout_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    bool stopping_ = false;
    // Read by the post in flight to give up at once.
    std::atomic<bool> abort_{false};
    std::thread worker_;
};

}  // namespace engine
