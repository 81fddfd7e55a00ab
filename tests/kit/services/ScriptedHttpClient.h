#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/services/HttpClient.h"

namespace engine {

// Test double of the HTTP client: records every post (address and fields in order) and
// answers it on the next run of the main-thread queue with the next scripted answer, or
// with `answer` when none is scripted. With hold set, the answers wait until Release().
class ScriptedHttpClient : public HttpClient {
public:
    struct Post {
        std::string url;
        std::vector<HttpField> fields;
        // The field's value by name ("" when absent).
        std::string Field(const std::string& name) const;
        std::vector<std::string> Names() const;
    };
    std::vector<Post> posts;
    std::deque<HttpAnswer> scripted;
    HttpAnswer answer{true, "", "ok", 200};
    bool hold = false;

    void PostForm(const std::string& url, const std::vector<HttpField>& fields, PostDone done) override;
    // Answers every held post.
    void Release();

private:
    struct Held {
        PostDone done;
        HttpAnswer answer;
    };
    std::vector<Held> held_;
};

}  // namespace engine
