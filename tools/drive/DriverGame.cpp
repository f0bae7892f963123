/*
 * Joins the driver to the game's own save, views and controller. A save is written in the prepare
 * step of a launch, when the old engine is gone and can no longer overwrite it, and the new one
 * has yet to start. The other methods read the live singletons and throw if the game has quit.
 */
#include <algorithm>

#include "core/save/GameStateSerializer.h"
#include "drive/Driver.h"
#include "platform/device/DataFolder.h"
#include "ui/views/ViewBase.h"
#include "ui/views/ViewManager.h"

namespace henvale {

namespace {

void WriteSave(const std::string& json) {
    if (!DataFolder::Write(GameController::SAVE_FILE_NAME, GameStateSerializer::Encrypt(json))) {
        throw DriverError("cannot write the save");
    }
}

}  // namespace

DriverOptions Driver::WithSave(std::string json, DriverOptions options) {
    // The lambda owns the JSON, as it runs after this call has returned. The caller's own prepare
    // is moved into it before being replaced, and runs second, so it can still change the written
    // save.
    options.prepare = [save = std::move(json), prepare = std::move(options.prepare)] {
        WriteSave(save);
        if (prepare) prepare();
    };
    return options;
}

void Driver::Load(const std::string& json) {
    // Capturing by reference is enough, because Kill runs the lambda before it returns.
    Kill(0, [&json] { WriteSave(json); });
}

std::vector<std::string> Driver::Views() const {
    RequireRunning();
    std::vector<std::string> names;
    if (const ViewManager* views = ViewManager::Instance()) {
        for (const Handle<ViewBase>& view : views->ViewStack()) {
            if (view) names.push_back(view->ClassName());
        }
    }
    return names;
}

bool Driver::IsOpen(std::string_view viewClass) const {
    return std::ranges::count(Views(), viewClass) > 0;
}

GameController& Driver::Controller() const {
    RequireRunning();
    GameController* controller = GameController::InstanceOrNull();
    if (!controller || !controller->gameState) throw DriverError("the game scene is not running");
    return *controller;
}

float Driver::Money(Currency currency) const {
    if (currency == Currency::HARD) return State().hardMoneyAmount.amount;
    if (currency == Currency::PRESTIGE) return State().prestigeMoneyAmount.amount;
    return State().softMoneyAmount.amount;
}

}  // namespace henvale
