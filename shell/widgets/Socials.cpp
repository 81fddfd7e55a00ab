/*
 * Each button handler passes a fixed network name to Open, which resolves it through Link and
 * hands the result to the URL service. Link asks the settings first and the built-in table second.
 */
#include "shell/widgets/Socials.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/services/Services.h"

namespace ProjectNembra {

namespace {

std::string Fallback(const std::string& network) {
    if (network == "facebook") return "https://www.facebook.com/nembragame";
    if (network == "twitter") return "https://twitter.com/nembragame";
    if (network == "youtube") return "https://www.youtube.com/@nembragame";
    if (network == "instagram") return "https://www.instagram.com/nembragame";
    // An unknown name gives an empty link, which Open logs instead of opening.
    return "";
}

void Open(const std::string& network) {
    const std::string link = Socials::Link(network);
    if (link.empty()) {
        engine::Log::Error("Socials: no link for ", network);
        return;
    }
    engine::Services::Urls().Open(link, {});
}

}  // namespace

std::string Socials::Link(const std::string& network) {
    // A setting that is no string, or an empty one, counts as absent: a number under links.twitter
    // still gives the built-in address.
    if (const nlohmann::json* v = engine::Settings::Find("links." + network);
        v && v->is_string() && !v->get<std::string>().empty())
        return v->get<std::string>();
    return Fallback(network);
}

void Socials::OpenFacebook() { Open("facebook"); }
void Socials::OpenTwitter() { Open("twitter"); }
void Socials::OpenYoutube() { Open("youtube"); }
void Socials::OpenInstagram() { Open("instagram"); }

}  // namespace ProjectNembra
