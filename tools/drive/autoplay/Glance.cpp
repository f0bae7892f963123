/*
 * Finds drawn objects by name and reads amounts off their text. Both searches run over the list
 * taken when the Glance was made and share Matches, which settles wildcards, clone suffixes and
 * the parent. Amounts are cut from the text by ReadAmount and scaled by UnitOf.
 */
#include "drive/autoplay/Glance.h"

#include <algorithm>

#include "platform/controls/Control.h"

namespace henvale {
namespace {

bool Matches(const SceneObject& object, std::string_view name, const SceneObject* parent) {
    const bool isPrefix = name.ends_with('*');
    if (isPrefix) name.remove_suffix(1);
    const std::string_view own = object.name;
    if (!own.starts_with(name)) return false;
    // Without a '*', "Nest1" matches "Nest1" and "Nest1(Clone)" but not "Nest12".
    if (!isPrefix && own.size() != name.size() && own.substr(name.size()) != "(Clone)") return false;
    return !parent || object.IsWithin(*parent);
}

double UnitOf(std::string_view suffix) {
    if (suffix.starts_with('k')) return 1e3;
    if (suffix.starts_with('M')) return 1e6;
    if (suffix.starts_with('B')) return 1e9;
    return 1;
}

}  // namespace

SceneObject* Glance::Find(std::string_view name, const SceneObject* parent) const {
    // The list runs back to front, so the search starts at its end.
    const auto found = std::find_if(_objects.rbegin(), _objects.rend(),
                                    [&](const SceneObject* object) { return Matches(*object, name, parent); });
    return found != _objects.rend() ? *found : nullptr;
}

std::vector<SceneObject*> Glance::FindAll(std::string_view name, const SceneObject* parent) const {
    std::vector<SceneObject*> found;
    std::ranges::copy_if(_objects, std::back_inserter(found),
                         [&](const SceneObject* object) { return Matches(*object, name, parent); });
    return found;
}

bool Glance::IsEnabled(const SceneObject* control) {
    const Control* component = control ? control->Get<Control>() : nullptr;
    // An object without a Control component counts as enabled; null does not.
    return control && (!component || component->IsInteractable());
}

std::optional<double> Glance::ReadAmount(std::string_view text) {
    // Without a digit the search gives npos, which is clamped to the length to keep the cut within
    // the text.
    text.remove_prefix(std::min(text.find_first_of("0123456789"), text.size()));
    std::string digits(text.substr(0, text.find_first_not_of("0123456789.,")));
    // Read before the commas go, because the length of digits is also the offset of the unit: 9 in
    // "1,234.500k".
    const double unit = UnitOf(text.substr(digits.size()));
    std::erase(digits, ',');
    const std::optional<double> number = ParseNumber(digits);
    return number ? std::optional(*number * unit) : std::nullopt;
}

}  // namespace henvale
