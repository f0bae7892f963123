/*
 * Takes a snapshot of what is drawn and answers from it what is visible, what it says and where a
 * finger can reach it. The constructor keeps the draw items in drawing order, back to front, so a
 * search from the end finds the frontmost, and comparing two pointers into _items tells which lies
 * in front. Labels point into _items too, so that vector must not change once it is filled. Find
 * turns a target into objects, and AimAt then tries points on them with the hit test.
 */
#include "drive/Sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_set>

#include "platform/controls/Control.h"
#include "platform/graphics/Text.h"
#include "platform/scene/Scene.h"

namespace henvale {
namespace {

constexpr float FAINTEST_VISIBLE = 0.01f;
/// Where a finger tries a rectangle, as shares of its width and height: the middle first.
constexpr float AIM_SHARES[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// With single spaces between its words, and none around them.
std::string Tidy(std::string_view text) {
    std::string tidy;
    for (const char c : text) {
        // The cast is needed because isspace is undefined for negative values, which the bytes of
        // non-ASCII text can have. A text of "  Level\n 5 " comes out as "Level 5".
        if (!std::isspace(static_cast<unsigned char>(c))) {
            tidy += c;
        } else if (!tidy.empty() && tidy.back() != ' ') {
            tidy += ' ';
        }
    }
    if (tidy.ends_with(' ')) tidy.pop_back();
    return tidy;
}

// The length matters because a lone quote mark both starts and ends with one.
bool IsQuoted(std::string_view text) {
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + '/' + object.name : object.name;
}

/// Whether the object has the path's last name, and its ancestors have the earlier ones in order.
bool AnswersTo(const SceneObject& object, std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps round to 0, so the name is then the
    // whole path.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    const std::string_view own = object.name;
    // "Nest" is answered by "Nest" and "Nest(Clone)", but not by "NestBox".
    if (!own.starts_with(name) || (own.size() != name.size() && own.substr(name.size()) != "(Clone)")) return false;
    if (slash == std::string_view::npos) return true;
    // The ancestors need not be direct parents: "Shop/Buy" finds a Buy at any depth below Shop.
    // Each ancestor is tried, since a near one may fit its name but lack the rest of the path
    // above it.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (AnswersTo(*above, path.substr(0, slash))) return true;
    }
    return false;
}

void CollectNamed(const SceneObject& parent, std::string_view written, Include include,
                  std::vector<SceneObject*>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // Skips everything below the inactive child as well.
        if (include == Include::ACTIVE_ONLY && !child.IsActive()) continue;
        if (written.starts_with('#') ? child.tag == written.substr(1) : AnswersTo(child, written)) {
            found.push_back(&child);
        }
        // Goes on below a match too, so nested objects of the same name are all found. The parent
        // of the first call is itself never tested.
        CollectNamed(child, written, include, found);
    }
}

/// The handler that takes the presses which land on `object`.
PointerHandler* PressHandlerOf(const SceneObject& object) {
    auto* handler = object.Get<PointerHandler>();
    // A handler that is disabled or takes no presses is passed over, and the search goes on
    // upwards. So a label inside a button leads to the button.
    if (handler && handler->IsActiveAndEnabled() && handler->TakesPresses()) return handler;
    return object.Parent() ? PressHandlerOf(*object.Parent()) : nullptr;
}

/// A graphic on a bare point counts as a speck.
Rect OnScreen(const DrawItem& item) {
    // Without the speck of 2 by 2, a graphic with no area would count as off screen. Clipping
    // still applies to it, and an empty result means that nothing of the item shows.
    const Rect drawn =
        item.rect.IsEmpty() ? Rect::Around(item.toScreen.origin, {2, 2}) : item.toScreen.Bounds(item.rect);
    return drawn.Intersection(item.clip);
}

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool CanBeSeen(const DrawItem& item) {
    return item.alpha * item.graphic->color.a >= FAINTEST_VISIBLE;
}

}  // namespace

Sight::Sight() {
    DrawList list;
    for (const DrawItem& item : list.Collect()) {
        // Invisible items that catch touches are kept, because they can cover what lies behind
        // them.
        const bool catchesTouches = item.graphic->touchable && item.blocksTouches;
        if ((CanBeSeen(item) || catchesTouches) && !OnScreen(item).IsEmpty()) _items.push_back(item);
    }
    // Needs its own loop: labels keep pointers to the items, and adding more items could move them
    // in memory.
    for (const DrawItem& item : _items) {
        const auto* label = dynamic_cast<const Text*>(item.graphic);
        if (!label || !CanBeSeen(item)) continue;
        if (std::string text = Tidy(label->PlainText()); !text.empty()) _labels.push_back({&item, std::move(text)});
    }
}

std::vector<ScreenItem> Sight::Items() const {
    std::vector<ScreenItem> items;
    std::set<const SceneObject*> listed;
    const auto list = [&](SceneObject& object, bool isControl) {
        // An object may be reached through several graphics, or be both control and label. It is
        // listed once, as whatever it was met as first.
        if (!listed.insert(&object).second) return;
        items.push_back(
            {object, object.name, object.tag, TextWithin(object), VisibleRect(object), isControl, IsTouchable(object)});
    };
    // The labels were made in the order of the items, so one iterator keeps step with the loop and
    // no search is needed.
    auto label = _labels.begin();
    for (const DrawItem& item : _items) {
        SceneObject& object = item.graphic->Object();
        if (PointerHandler* handler = item.graphic->touchable ? PressHandlerOf(object) : nullptr) {
            list(handler->Object(), true);
        }
        if (label != _labels.end() && label->item == &item) {
            list(object, false);
            ++label;
        }
    }
    return items;
}

std::vector<SceneObject*> Sight::Objects() const {
    std::vector<SceneObject*> objects;
    std::unordered_set<const SceneObject*> listed(2 * _items.size());
    for (const DrawItem& item : _items) {
        // Climbs from the graphic to the root, but stops at an object already listed, because its
        // ancestors were listed along with it.
        for (SceneObject* object = &item.graphic->Object(); object && listed.insert(object).second;) {
            objects.push_back(std::exchange(object, object->Parent()));
        }
    }
    return objects;
}

std::string Sight::TextWithin(const SceneObject& object) const {
    std::string text;
    for (const Label& label : _labels) {
        // Texts are joined in drawing order, which need not be the order in which they read on
        // screen.
        if (label.item->graphic->Object().IsWithin(object)) text.append(text.empty() ? "" : " ").append(label.text);
    }
    return text;
}

std::vector<SceneObject*> Sight::Find(const Target& target) const {
    if (target.object) {
        SceneObject* object = *target.object;
        return object && object->IsActive() ? std::vector{object} : std::vector<SceneObject*>();
    }
    if (target.point) {
        const DrawItem* hit = HitAt(*target.point);
        return hit ? std::vector{&hit->graphic->Object()} : std::vector<SceneObject*>();
    }
    const std::string_view written = target.description;
    // Tidied just as the labels were, so line breaks and doubled spaces make no difference.
    if (IsQuoted(written)) return FindLabels(Tidy(written.substr(1, written.size() - 2)));

    std::vector<SceneObject*> found;
    CollectNamed(Scene::Root(), written, Include::ACTIVE_ONLY, found);
    // Puts the frontmost first. An object with nothing drawn gives null and goes last, and the
    // stable sort leaves such objects in scene order.
    std::stable_sort(found.begin(), found.end(), [this](const SceneObject* a, const SceneObject* b) {
        return std::greater()(FrontmostWithin(*a), FrontmostWithin(*b));
    });
    return found;
}

Rect Sight::VisibleRect(const SceneObject& object) const {
    std::optional<Rect> drawn;
    for (const DrawItem& item : _items) {
        if (item.graphic->Object().IsWithin(object)) drawn = Union(drawn.value_or(OnScreen(item)), OnScreen(item));
    }
    if (!drawn) return {};
    // Keeps to the object's own rectangle, so a child that sticks out does not shift the aim:
    // drawn from 0 to 150 on an object from 0 to 100 gives 0 to 100. If the two do not overlap, as
    // with a container that has no size, the drawn area stands.
    const Rect own = drawn->Intersection(object.ScreenRect());
    return own.IsEmpty() ? *drawn : own;
}

Sight::Aim Sight::AimAt(const Target& target) const {
    if (target.point) return {target.point};
    std::string firstObstacle;
    // A covered match does not end the search, as one further back may be free to touch. If none
    // is, the error is about the frontmost.
    for (const SceneObject* object : Find(target)) {
        Aim aim = AimAt(*object, target.description);
        if (aim.point) return aim;
        if (firstObstacle.empty()) firstObstacle = std::move(aim.obstacle);
    }
    return {.obstacle = firstObstacle.empty() ? WhyMissing(target) : firstObstacle};
}

std::string Sight::WhyMissing(const Target& target) const {
    if (IsQuoted(target.description)) {
        std::string shown;
        for (const Label& label : _labels) shown += fmt::format(" \"{}\"", label.text);
        return fmt::format("{} is not on screen, which shows:{}", target.description, shown);
    }
    std::vector<SceneObject*> inactive;
    // Looks again with inactive objects included, to tell one that is switched off from one that
    // does not exist.
    CollectNamed(Scene::Root(), target.description, Include::INACTIVE, inactive);
    if (inactive.empty()) return fmt::format("there is no {}", target.description);
    return fmt::format("{} is inactive", PathOf(*inactive.front()));
}

Sight::Aim Sight::AimAt(const SceneObject& object, const std::string& description) const {
    const Rect rect = VisibleRect(object);
    if (rect.IsEmpty()) return {.obstacle = fmt::format("{} is out of sight", description)};

    const PointerHandler* ownHandler = PressHandlerOf(object);
    // Not null here, since a visible rectangle needs at least one item within the object.
    const DrawItem* front = FrontmostWithin(object);
    const DrawItem* cover = nullptr;
    std::optional<Vec2> uncovered;
    // Tries up to 25 points and takes the first that lands. For a rectangle at 100,40 of size 200
    // by 50 the first is its middle, 200,65, and the next is 160,65.
    for (const float y : AIM_SHARES) {
        for (const float x : AIM_SHARES) {
            const Vec2 point = rect.min + rect.Size() * Vec2{x, y};
            const DrawItem* hit = HitAt(point);
            const SceneObject* touched = hit ? &hit->graphic->Object() : nullptr;
            const PointerHandler* handler = touched ? PressHandlerOf(*touched) : nullptr;
            // A control is aimed at itself, and not at a smaller control on top of it.
            const bool lands = ownHandler && (handler == ownHandler || &ownHandler->Object() == &object)
                                   ? handler == ownHandler
                                   : touched && touched->IsWithin(object);
            // For an object that is itself the control, the press must reach that very handler.
            // For one inside a control, such as its label, reaching that control will do.
            // Otherwise the touch must land on the object or something within it.
            if (lands) return {point};
            // Only an item drawn after the object's frontmost one covers it. A hit further back,
            // or none at all, leaves the point uncovered.
            if (hit && hit > front) {
                if (!cover) cover = hit;
            } else if (!uncovered) {
                uncovered = point;
            }
        }
    }
    // Reached when no touch lands. With nothing in front, as for a plain label that takes no
    // touches, the first point tried, the middle, is returned.
    if (!cover) return {uncovered};
    return {.obstacle = fmt::format("{} is covered by {}", description, PathOf(cover->graphic->Object()))};
}

std::vector<SceneObject*> Sight::FindLabels(std::string_view text) const {
    std::vector<SceneObject*> whole;
    std::vector<SceneObject*> partial;
    // Runs from the end, so the frontmost comes first. Exact matches shut out partial ones: "Play"
    // gives the label "Play" and not "Play again", unless only the latter is shown.
    for (auto label = _labels.rbegin(); label != _labels.rend(); ++label) {
        if (label->text.find(text) == std::string::npos) continue;
        (label->text == text ? whole : partial).push_back(&label->item->graphic->Object());
    }
    return whole.empty() ? partial : whole;
}

const DrawItem* Sight::HitAt(Vec2 point) const {
    // The topmost item that catches the point wins, whether or not it can be seen.
    const auto hit =
        std::find_if(_items.rbegin(), _items.rend(), [&](const DrawItem& item) { return item.Catches(point); });
    return hit != _items.rend() ? &*hit : nullptr;
}

const DrawItem* Sight::FrontmostWithin(const SceneObject& object) const {
    const auto front = std::find_if(_items.rbegin(), _items.rend(),
                                    [&](const DrawItem& item) { return item.graphic->Object().IsWithin(object); });
    return front != _items.rend() ? &*front : nullptr;
}

bool Sight::IsTouchable(const SceneObject& object) const {
    const PointerHandler* handler = PressHandlerOf(object);
    // The cast gives null for a handler that is no Control, and such a handler counts as
    // interactable.
    const auto* control = dynamic_cast<const Control*>(handler);
    if (!handler || (control && !control->IsInteractable())) return false;
    const std::optional<Vec2> point = AimAt(object, object.name).point;
    // AimAt can return a point that is merely uncovered, so the hit is tested again to make sure
    // that a press there reaches the same handler.
    const DrawItem* hit = point ? HitAt(*point) : nullptr;
    return hit && PressHandlerOf(hit->graphic->Object()) == handler;
}

}  // namespace henvale
