#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

/// Lets the player tell their friends about the game.
class SocialManager final : public Component, public SingleInstance<SocialManager> {
public:
    std::string shareAddress;
    std::string shareMessage;
    /// Where to get the game. An empty line is left out.
    std::string androidStoreLine;
    std::string iPhoneStoreLine;

    SocialManager();

    /// Opens the share page with the message filled in.
    void ShareTwitterMessage() const;

private:
    void Awake() override { ClaimInstance(); }
};

}  // namespace henvale
