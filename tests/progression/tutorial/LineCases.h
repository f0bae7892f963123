#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "drive/Driver.h"
#include "progression/tutorial/QuestLine.h"
#include "support/Farm.h"

namespace henvale {

/// How a player comes to a tutorial line, and what they have done by its end.
struct LineCase {
    QuestLine::Index line;
    /// Changes the farm of `FarmYetToLearn`.
    std::function<void(Farm&)> arrange;
    /// Touches whatever sets the line off. Many start by themselves.
    std::function<void(Driver&)> trigger;
    std::function<bool(Driver&)> outcome;
};

/// One for each line, in order.
const std::vector<LineCase>& LineCases();

/// A full barn and some money, with every line complete but that one.
Farm FarmYetToLearn(QuestLine::Index line);

/// A game in which the line is about to show its first step.
std::unique_ptr<Driver> ComeToLine(const LineCase& lineCase, const DriverOptions& options = {});

}  // namespace henvale
