/*
 * Records each form and chooses its answer during the call, then delivers through MainThread. With
 * hold set the callback and its answer are stored as a pair, and Release only posts them, so
 * callbacks still wait for the next main-thread run.
 */
#include "kit/services/ScriptedHttpClient.h"

#include <utility>

#include "engine/platform/MainThread.h"

namespace engine {

std::string ScriptedHttpClient::Post::Field(const std::string& name) const {
    // The first match wins when a name occurs twice; Names keeps both.
    for (const HttpField& f : fields)
        if (f.name == name) return f.value;
    return "";
}

std::vector<std::string> ScriptedHttpClient::Post::Names() const {
    std::vector<std::string> names;
    for (const HttpField& f : fields) names.push_back(f.name);
    return names;
}

void ScriptedHttpClient::PostForm(const std::string& url, const std::vector<HttpField>& fields, PostDone done) {
    posts.push_back({url, fields});
    HttpAnswer a = answer;
    if (!scripted.empty()) {
        // A scripted answer is used up here even if the post is held, so answers follow the order
        // of sending and not of release.
        a = std::move(scripted.front());
        scripted.pop_front();
    }
    if (hold) {
        held_.push_back({std::move(done), std::move(a)});
        return;
    }
    MainThread::Post([done = std::move(done), a = std::move(a)] {
        if (done) done(a);
    });
}

void ScriptedHttpClient::Release() {
    for (Held& h : held_)
        MainThread::Post([done = std::move(h.done), a = std::move(h.answer)] {
            if (done) done(a);
        });
    held_.clear();
}

}  // namespace engine
