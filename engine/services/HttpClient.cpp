/*
 * Validates and encodes form posts on the caller's thread and sends them with libcurl on a single
 * worker. PostForm queues a request under the mutex and wakes the worker; Run takes one at a time,
 * Send performs it, and Answer hands the result to the main thread. The destructor stops the
 * worker through two flags, stopping_ for the waiting loop and abort_ for a running transfer, and
 * then answers what is left in the queue.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <mutex>

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"

namespace engine {
namespace {

// Only s is lower-cased, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// libcurl's global set-up is meant to run once per process, however many clients are made.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What Collect fills during one transfer. cut tells a stop at the size limit from a genuine write
// error, as libcurl reports both with the same code.
struct Reading {
    std::string* text;
    bool cut = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* reading = static_cast<Reading*>(user);
    const std::size_t n = size * count;
    // Cannot underflow, as the text never grows past the limit. With 60000 of 65536 bytes held,
    // room is 5536; a chunk of 16000 is cut to that and ends the transfer.
    const std::size_t room = LocalHttpClient::kMaxAnswerBytes - reading->text->size();
    if (n > room) {
        reading->text->append(data, room);
        reading->cut = true;
        return 0;  // stops the transfer: the rest is not wanted
    }
    reading->text->append(data, n);
    return n;
}

// libcurl calls this regularly during a transfer; a non-zero return aborts it, which is how the
// destructor interrupts a post in flight.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

bool HttpClient::IsHttpAddress(const std::string& url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::string HttpClient::EncodeFormPart(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Bytes above 0x7F would be negative as a signed char and give a bad index into hex. "é"
        // in UTF-8 is C3 A9 and becomes "%C3%A9".
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0xF];
        }
    }
    return out;
}

std::string HttpClient::EncodeForm(const std::vector<HttpField>& fields) {
    std::string body;
    for (const HttpField& f : fields) {
        // Each field adds at least "=", so an empty body does mean the first field. The fields
        // a="1 2" and b="&" give "a=1+2&b=%26".
        if (!body.empty()) body += '&';
        body += EncodeFormPart(f.name);
        body += '=';
        body += EncodeFormPart(f.value);
    }
    return body;
}

// ---- LocalHttpClient ----

LocalHttpClient::LocalHttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {
    // Must come before the worker starts, because the worker uses libcurl.
    GlobalInit();
    worker_ = std::thread([this] { Run(); });
}

// The order matters: set both flags, wake the worker, join it, and only then walk the queue, which
// needs no lock once the worker has ended. The worker itself answers the aborted post before it
// leaves Run.
LocalHttpClient::~LocalHttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    abort_ = true;
    wake_.notify_all();
    worker_.join();
    for (Request& r : queue_) {
        HttpAnswer a;
        a.error = "the post was dropped: the client was shut down";
        Answer(std::move(r.done), std::move(a));
    }
}

// Touches no member of the client, so a posted answer can still run after the client is destroyed.
void LocalHttpClient::Answer(PostDone done, HttpAnswer answer) {
    MainThread::Post([done = std::move(done), answer = std::move(answer)] {
        if (done) done(answer);
    });
}

void LocalHttpClient::PostForm(const std::string& url, const std::vector<HttpField>& fields, PostDone done) {
    if (!IsHttpAddress(url)) {
        Log::Error("HttpClient: refusing to post to \"", url.substr(0, 80), "\" (only http and https addresses)");
        HttpAnswer a;
        a.error = "not an http or https address";
        Answer(std::move(done), std::move(a));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({url, EncodeForm(fields), std::move(done)});
    }
    wake_.notify_one();
}

void LocalHttpClient::Run() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            // The predicate is checked under the mutex that guards stopping_ and queue_, so a post
            // or a shutdown just before the wait is not missed.
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;  // what waits is answered by the destructor
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so PostForm does not wait for the network.
        HttpAnswer answer = Send(request);
        Answer(std::move(request.done), std::move(answer));
    }
}

HttpAnswer LocalHttpClient::Send(const Request& request) {
    HttpAnswer answer;
    CURL* curl = curl_easy_init();
    if (!curl) {
        answer.error = "the HTTP library could not start a request";
        return answer;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    Reading reading{&answer.text};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed: a 302 is returned as the answer, with ok true since it is below
    // 400.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which does not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps only the pointer, so request.body must stay unchanged until the transfer is
    // over.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reading);
    // Without this libcurl never calls Progress, and shutdown would have to wait for the time-out.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    // Collect's own stop appears as a write error, yet the answer is usable: a cut 200 is ok, a
    // cut 500 is still an error.
    if (rc == CURLE_WRITE_ERROR && reading.cut) {
        answer.ok = answer.status < 400;  // the answer came; only its tail was not read
    } else if (rc != CURLE_OK) {
        answer.error = errorText[0] ? errorText : curl_easy_strerror(rc);
    } else {
        answer.ok = answer.status < 400;
    }
    // Reached with an empty error only when an answer came with a status of 400 or above.
    if (!answer.ok && answer.error.empty()) answer.error = "HTTP " + std::to_string(answer.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return answer;
}

}  // namespace engine
