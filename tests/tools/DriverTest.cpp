/*
 * Drives a small playground scene through text commands and direct Driver calls, then checks the
 * JSON answers, the log and the saved data. Most buttons log their own name as a warning, so the
 * warnings show which button a touch really reached. Each test gets a new fixture and with it a
 * new game.
 */
#include "drive/Driver.h"

#include <gmock/gmock.h>

#include "drive/Commands.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollView.h"
#include "platform/device/DataFolder.h"
#include "platform/graphics/Text.h"
#include "platform/scene/Application.h"
#include "platform/services/Analytics.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SavesOnQuit final : public Component {
    // One character is appended per quit, so the size of the entry is the number of quits.
    void OnApplicationQuit() override { DataFolder::Append("quits", "x"); }
};

Button& AddButton(SceneObject& parent, const std::string& name, const std::string& label, Vec2 at) {
    SceneObject& object = parent.AddChild(name).Place(at, {200, 100});
    object.Add<TouchArea>();
    object.AddChild("Label").Stretch().Add<Text>(label);
    auto& button = object.Add<Button>();
    // The name is captured by value because the callback outlives this call.
    button.onClick = [name] { Log::Warning("{}", name); };
    return button;
}

/// Buttons that log their names, a curtain to draw over them, and a list.
void BuildPlayground(SceneObject& screen) {
    screen.AddChild("Saver").Add<SavesOnQuit>();
    AddButton(screen, "Sell(Clone)", "Sell <color=#FF0000>all</color>\neggs", {0, 0}).Object().tag = "Seller";
    // Replaces the logging callback, so a tap here quits and leaves no warning.
    AddButton(screen, "Exit", "Exit", {0, 200}).onClick = Application::Quit;
    AddButton(screen, "Locked", "Locked", {0, 400}).interactable = false;
    SceneObject& content = *ScrollView::AddTo(screen.AddChild("List").Place({0, -400}, {400, 200})).content;
    // Content 1000 high in a view 200 high leaves LastRow out of sight until the list is scrolled.
    content.sizeDelta.y = 1000;
    AddButton(content, "LastRow", "Last", {0, -400});
    SceneObject& curtain = screen.AddChild("Curtain").Stretch();
    curtain.Add<TouchArea>();
    curtain.SetActive(false);
}

class DriverTest : public testing::Test {
protected:
    std::string ErrorOf(std::string_view line) { return RunCommand(game, line)["error"].AsString(); }

    Driver game{{.define = [] { return AppDefinition{.scenes = {{"Playground", BuildPlayground}}}; }}};
};

TEST_F(DriverTest, EveryKindOfTargetIsTouched) {
    // Sell is reached by name without its suffix, by path, tag, shown text and screen point. Its
    // text matches with colour tags removed and the line break read as a space; part of it is
    // enough, and stray spaces or a trailing carriage return do no harm.
    for (const char* line : {"tap Sell", "tap Sell/Label", "tap #Seller", "tap \"Sell all eggs\"", "tap 360,640",
                             "  hold \"all eggs\"  0.5\r"}) {
        // Without this, warnings from earlier commands would add to the single one expected.
        game.device.log.Clear();
        EXPECT_EQ(RunCommand(game, line).Dump(), R"({"ok":true})") << line;
        EXPECT_THAT(game.Warnings(), ElementsAre("Sell(Clone)")) << line;
    }
}

TEST_F(DriverTest, FailuresSayWhy) {
    EXPECT_EQ(ErrorOf("tap Curtain"), "Curtain is inactive");
    EXPECT_EQ(ErrorOf("tap LastRow"), "LastRow is out of sight");
    EXPECT_EQ(ErrorOf("tap Unicorn"), "there is no Unicorn");
    EXPECT_THAT(ErrorOf("tap \"Buy\""), HasSubstr("\"Locked\""));
    EXPECT_EQ(ErrorOf("hold Sell"), "usage: hold TARGET S");
    for (const char* line : {"wait nan", "wait -1", "wait 1 2", "back 1", "ads maybe", "dance"}) {
        EXPECT_NE(ErrorOf(line), "") << line;
    }

    Scene::Root().FindChild("Curtain")->SetActive(true);
    EXPECT_EQ(ErrorOf("tap \"Exit\""), "\"Exit\" is covered by Curtain");
    // A command that fails must not have pressed a logging button on the way.
    EXPECT_THAT(game.Warnings(), testing::IsEmpty());
}

TEST_F(DriverTest, ReachesWhatIsPartlyCoveredOrScrolledAway) {
    // The curtain hides only the middle 100 of Sell's 200 units, so the tap has to find a free
    // spot beside it.
    Scene::Root().FindChild("Curtain")->Place({}, {100, 100}).SetActive(true);
    game.Tap("Sell");
    game.Drag("List", {0, 790});
    game.Tap("LastRow");
    EXPECT_THAT(game.Warnings(), ElementsAre("Sell(Clone)", "LastRow"));
}

TEST_F(DriverTest, ScreenListsWhatIsVisibleAndReportsComeOnce) {
    const Json items = RunCommand(game, "screen")["items"];
    ASSERT_EQ(items.Size(), 6u);
    EXPECT_EQ(
        items[0].Dump(),
        R"j({"name":"Sell(Clone)","tag":"Seller","text":"Sell all eggs","rect":[260,590,200,100],"touchable":true})j");
    // The fallback is true, so an item lacking this entry fails the check.
    EXPECT_FALSE(items[4]["touchable"].AsBool(true));

    game.Tap("Sell");
    EngineEvents::Get().CustomEvent("sold");
    EXPECT_EQ(RunCommand(game, "log")["lines"].Dump(), R"j([{"level":"warning","text":"Sell(Clone)"}])j");
    EXPECT_EQ(RunCommand(game, "events")["events"].Size(), 1u);
    // Reading the log or the events empties them, so a second read finds nothing.
    EXPECT_EQ(RunCommand(game, "log")["lines"].Size() + RunCommand(game, "events")["events"].Size(), 0u);
}

TEST_F(DriverTest, OnlyAQuitSavesAndTheClockRunsThroughout) {
    const DateTime start = DateTime::UtcNow();
    game.Kill(1h);
    EXPECT_EQ(DataFolder::SizeOf("quits"), 0);
    game.Restart(1h);
    EXPECT_EQ(DataFolder::SizeOf("quits"), 1);
    game.Background(1h);

    game.Tap("Exit");
    EXPECT_EQ(ErrorOf("tap Sell"), "the game has quit");
    game.Restart();
    game.Wait(60);
    // The second quit is the Exit tap; neither the background hour nor restarting a game that has
    // already quit adds one.
    EXPECT_EQ(DataFolder::SizeOf("quits"), 2);
    // Three hours away plus the 60 seconds waited make 181 minutes.
    EXPECT_NEAR((DateTime::UtcNow() - start).TotalMinutes(), 181, 0.01);
}

}  // namespace
}  // namespace henvale
