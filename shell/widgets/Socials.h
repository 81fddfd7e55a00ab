#pragma once
// Opens the makers' pages on the four social networks. The links are the settings
// "links.facebook", "links.twitter", "links.youtube" and "links.instagram"; a missing one
// falls back to the built-in address.
#include <string>

#include "engine/scene/Component.h"

namespace ProjectNembra {

class Socials : public engine::Component {
public:
    void OpenFacebook();
    void OpenTwitter();
    void OpenYoutube();
    void OpenInstagram();

    // The link a network's button opens ("facebook", "twitter", "youtube", "instagram").
    static std::string Link(const std::string& network);
};

}  // namespace ProjectNembra
