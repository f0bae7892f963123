#include <gtest/gtest.h>

#include <optional>

#include "core/save/SavedFields.h"
#include "drive/Driver.h"
#include "drive/autoplay/Autoplayer.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "support/Farm.h"

namespace henvale {
namespace {

/// The save after half a minute of play, either unseen and unheard or drawn after every move and with its sound mixed.
std::string Replay(bool watched) {
    Driver game(Farm().WithHens(5).WithMoney(500),
                {.seed = 7, .audio = watched ? AudioMode::LOOPBACK : AudioMode::SILENT});
    std::optional<OffscreenRenderer> renderer;
    if (watched) renderer.emplace(36, 64);
    Autoplayer(game).Play(30, [&] {
        if (renderer) renderer->Draw();
        return false;
    });
    return ToSavedJson(game.State());
}

TEST(Replay, DrawingAndSoundDoNotChangeTheGame) {
    EXPECT_EQ(Replay(false), Replay(true));
}

}  // namespace
}  // namespace henvale
