#include "progression/tutorial/TutorialSpotlight.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/Painter.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "progression/tutorial/QuestManager.h"
#include "progression/tutorial/TutorialStepOverlay.h"

namespace henvale {

namespace {

/// How quickly the hole and the dimness close in on where they should be, per second.
constexpr float FOLLOW_RATE = 12;
constexpr float UNSEEN = 0.01f;

constexpr float PADDING = 12;
constexpr float CORNER_RADIUS = 40;
/// The hole starts this much too large, and narrows down to its target.
constexpr float OPENING_SPREAD = 500;
constexpr float BEYOND_SCREEN = 2500;

constexpr float RIM_WIDTH = 5;
constexpr float SOFT_EDGE = 1;
constexpr float GLOW_WIDTH = 26;
constexpr float GLOW_ALPHA = 0.35f;
constexpr float RIPPLE_SECONDS = 1.4f;
constexpr float RIPPLE_REACH = 34;
constexpr float RIPPLE_WIDTH = 3;

constexpr int POINTS_PER_CORNER = 12;
constexpr int OUTLINE_POINTS = 4 * POINTS_PER_CORNER;

/// A line of one colour, at a distance outside the hole.
struct Contour {
    float distance;
    Color color;
};

/// A point of the hole's rounded outline, counted anticlockwise from its right side.
Vertex OutlinePoint(const Rect& hole, int index, const Contour& contour) {
    const float radius = std::min({CORNER_RADIUS, hole.Size().x / 2, hole.Size().y / 2});
    const Rect centres = hole.Inset(Insets::All(radius));
    const std::array corners{centres.max, Vec2{centres.min.x, centres.max.y}, centres.min,
                             Vec2{centres.max.x, centres.min.y}};
    const int corner = index % OUTLINE_POINTS / POINTS_PER_CORNER;
    const float turn = static_cast<float>(index % POINTS_PER_CORNER) / (POINTS_PER_CORNER - 1);
    const float angle = (static_cast<float>(corner) + turn) * PI / 2;
    const Vec2 outwards{std::cos(angle), std::sin(angle)};
    return {.position = corners.at(corner) + outwards * (radius + contour.distance), .color = contour.color};
}

/// Fills the rings between neighbouring contours, blending their colours.
void FillRings(Painter& painter, const Rect& hole, std::initializer_list<Contour> contours) {
    for (const Contour* inner = contours.begin(); inner + 1 != contours.end(); ++inner) {
        const Contour& outer = inner[1];
        for (int point = 0; point < OUTLINE_POINTS; ++point) {
            const std::array quad{OutlinePoint(hole, point, *inner), OutlinePoint(hole, point, outer),
                                  OutlinePoint(hole, point + 1, outer), OutlinePoint(hole, point + 1, *inner)};
            painter.Fill(quad);
        }
    }
}

void DrawRim(Painter& painter, const Rect& hole, Color rim) {
    const Color clear = rim.WithAlpha(0);
    FillRings(painter, hole,
              {{-SOFT_EDGE, clear},
               {0, rim},
               {RIM_WIDTH, rim},
               {RIM_WIDTH + SOFT_EDGE, rim.WithAlpha(rim.a * GLOW_ALPHA)},
               {GLOW_WIDTH, clear}});

    const auto age = static_cast<float>(std::fmod(Time::Now(), RIPPLE_SECONDS) / RIPPLE_SECONDS);
    const float distance = RIM_WIDTH + age * RIPPLE_REACH;
    FillRings(painter, hole,
              {{distance - RIPPLE_WIDTH, clear},
               {distance, rim.WithAlpha(rim.a * (1 - age))},
               {distance + RIPPLE_WIDTH, clear}});
}

/// The hole about a target, narrowed where the target lies near an edge of the screen, so that the rim stays whole.
Rect HoleAround(const SceneObject& target) {
    const Rect hole = target.ScreenRect().Inset(Insets::All(-PADDING));
    const Rect onScreen = hole.Intersection(Rect{{}, Screen::Size()}.Inset(Insets::All(RIM_WIDTH + SOFT_EDGE)));
    return onScreen.IsEmpty() ? hole : onScreen;
}

}  // namespace

void TutorialSpotlight::LateUpdate() {
    const auto seconds = static_cast<float>(Time::Now() - std::exchange(_lastTime, Time::Now()));
    const float step = 1 - std::exp(-FOLLOW_RATE * seconds);

    const bool open = TutorialStepOverlay::IsOpen();
    const TutorialStepOverlay* overlay = open ? QuestManager::Instance()->Overlay() : nullptr;
    if (overlay && !overlay->Item()) return;  // Between two steps.
    const SceneObject* target = overlay ? overlay->ClickableObject() : nullptr;

    // Without a target the hole closes; at the end of a line it opens wide.
    Rect wanted = open ? Rect::Around(_hole.Centre(), {}) : _hole.Inset(Insets::All(-OPENING_SPREAD * step));
    if (target) wanted = HoleAround(*target);
    if (_dimness < UNSEEN) _hole = target ? wanted.Inset(Insets::All(-OPENING_SPREAD)) : Rect{};
    _hole = {Lerp(_hole.min, wanted.min, step), Lerp(_hole.max, wanted.max, step)};
    // With nothing to point at the farm stays dim as well, so that nothing in it seems to be meant.
    _dimness = Lerp(_dimness, open ? 1.0f : 0.0f, step);
    _rimOpacity = Lerp(_rimOpacity, target ? 1.0f : 0.0f, step);
}

Rect TutorialSpotlight::Frame() const {
    return _hole.Inset(Insets::All(-RIM_WIDTH - SOFT_EDGE));
}

void TutorialSpotlight::Draw(Painter& painter, const DrawItem&) {
    if (_dimness < UNSEEN) return;
    painter.UseSprite({});
    const Color dimmer = color.WithAlpha(color.a * _dimness);
    FillRings(painter, _hole, {{0, dimmer}, {BEYOND_SCREEN, dimmer}});
    if (_rimOpacity >= UNSEEN) DrawRim(painter, _hole, rimColor.WithAlpha(_rimOpacity));
}

}  // namespace henvale
