/*
 * Keeps the number of wheel spins and the timer that refills them one at a time. The count, start
 * time and duration live in the game state, while _spinWheelTimerRunning belongs to the controller
 * and is set up anew at launch by CalculateOfflineWheelSpins. Using a spin starts the timer;
 * ProcessSpinwheelRefillTimer ends it, adds a spin and starts it again until the maximum is
 * reached.
 */
#include "core/controller/Game.h"
#include "platform/device/Log.h"

namespace henvale {

bool GameController::HasPlayerUnlockedSpinwheel() const {
    return !gameState || gameState->reachedSpinwheel;
}

bool GameController::AreSpinwheelsSpinsAtMaxCapacity() const {
    return gameState && gameState->wheelSpinsLeft >= spinwheelSpinsMax;
}

void GameController::UseWheelSpin() {
    int& spins = gameState->wheelSpinsLeft;
    if (spins <= 0) {
        Log::Warning(
            "GameController.UseWheelSpin: Tried to use wheelspin when we are already at <= 0. wheelSpinsLeft: {}",
            spins);
        return;
    }
    --spins;
    StartSpinwheelTimer();
}

void GameController::AddWheelSpins(int howMany) {
    int& spins = gameState->wheelSpinsLeft;
    // Compared by subtraction so that a huge howMany cannot overflow the sum. With a maximum of 5
    // and 3 spins left, adding 4 exceeds the 2 free places and gives 5.
    if (howMany > spinwheelSpinsMax - spins) {
        Log::Warning(
            "GameController.AddWheelSpins: Tried to add wheelspins over the max amount. wheelSpinsLeft: {} . Trying to "
            "add {}. Setting to max.",
            spins, howMany);
        spins = spinwheelSpinsMax;
    } else {
        spins += howMany;
    }
    if (AreSpinwheelsSpinsAtMaxCapacity()) _spinWheelTimerRunning = false;
}

void GameController::StartSpinwheelTimer() {
    // A running timer is left alone, so using a second spin does not set back the refill under
    // way.
    if (_spinWheelTimerRunning) return;
    if (gameState->wheelSpinsLeft < 0) {
        Log::Error("GameController.StartSpinwheelTimer: wheelSpinsLeft < 0. Setting to 0.");
        gameState->wheelSpinsLeft = 0;
    }
    if (AreSpinwheelsSpinsAtMaxCapacity()) {
        Log::Warning("GameController.StartSpinwheelTimer: wheelSpinsLeft already at max");
        return;
    }
    gameState->spinwheelRefillStartTime = DateTime::Now();
    gameState->spinwheelRefillDuration = TimeSpan::FromMinutes(spinwheelSpinsRefillDelayMinutes);
    _spinWheelTimerRunning = true;
}

TimeSpan GameController::SpinwheelRefillTimeLeft() const {
    if (AreSpinwheelsSpinsAtMaxCapacity()) return TimeSpan::FromMinutes(spinwheelSpinsRefillDelayMinutes);
    return gameState->spinwheelRefillDuration - (DateTime::Now() - gameState->spinwheelRefillStartTime);
}

void GameController::ProcessSpinwheelRefillTimer() {
    if (!_spinWheelTimerRunning || SpinwheelRefillTimeLeft() > TimeSpan::Zero()) return;
    // Cleared first, because StartSpinwheelTimer does nothing while it is set.
    _spinWheelTimerRunning = false;
    AddWheelSpins(1);
    if (!AreSpinwheelsSpinsAtMaxCapacity()) StartSpinwheelTimer();
}

void GameController::CalculateOfflineWheelSpins() {
    if (AreSpinwheelsSpinsAtMaxCapacity()) return;
    if (firstPlaySession) {
        gameState->wheelSpinsLeft = spinwheelSpinsMax;
        return;
    }
    TimeSpan elapsed = DateTime::Now() - gameState->spinwheelRefillStartTime;
    // With 1 spin of 5, a duration of 60 minutes and 130 elapsed, the loop goes from 130 to 70 to
    // 10 and adds two spins.
    for (int refill = 0; refill < spinwheelSpinsMax && elapsed > gameState->spinwheelRefillDuration; ++refill) {
        AddWheelSpins(1);
        if (AreSpinwheelsSpinsAtMaxCapacity()) return;
        elapsed -= gameState->spinwheelRefillDuration;
    }
    StartSpinwheelTimer();
}

}  // namespace henvale
