#pragma once

#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Notebook.h"

namespace henvale {

/// One of the things that a player does. It decides from the screen alone what comes next, so a tutorial or a dialog
/// may break in after any gesture.
class Activity {
public:
    Activity(Hand& playersHand, Notebook& notebook) : hand(playersHand), notes(notebook) {}
    virtual ~Activity() = default;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    /// Makes one gesture or a few, and answers true; or has nothing to do just now.
    virtual bool Act() = 0;

protected:
    /// The look is good until the next gesture.
    const Glance& Look() const { return hand.Look(); }
    /// Taps a room's icon, unless that room is the one shown.
    bool GoTo(int room) const { return room != notes.shownRoom && hand.Tap("Room" + std::to_string(room)); }
    /// Taps a side item or a button, if it bears a red dot.
    bool TapIfMarked(std::string_view name) const {
        SceneObject* button = Look().Find(name);
        return button && Look().Find("Marker", button) && hand.Tap(button);
    }

    Hand& hand;
    Notebook& notes;
};

}  // namespace henvale
