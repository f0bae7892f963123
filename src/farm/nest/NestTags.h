#pragma once

/// The tags by which the tutorials find the parts of a nest.
///
/// Of the plus button's tags only `FIRST_PLUS_SIGN` is named by a step, the first lesson's; the other lessons point
/// at a whole nest or its place in the grid, and no step names `NEW_EGG_PLUS_SIGN`, `TUTORIAL_EGG` or
/// `CHICKEN_TO_ROAST`. The nest still sets them all as its rules say, because they still do some work:
/// `CHICKEN_TO_ROAST` sticks to the hen until she is roasted, so she is never tagged `CHICKEN` or `SLEEPING_CHICKEN`
/// meanwhile and the sleeping-hen lesson cannot pick her in the middle of another; and the speech panel knows each of
/// the hen's tags, these two included, as a hen to leave in sight. A step may still name any of them.
namespace henvale::NestTags {

/// On the place in the grid whose nest the first tutorial uses.
inline constexpr const char* TUTORIAL_SLOT = "TutorialSlotTarget";
/// On the nest whose new star the new egg's tutorial is about: first her hen, then its plus button.
inline constexpr const char* NEW_EGG_NEST = "TutorialNewEggNest";

// On the plus button
inline constexpr const char* FIRST_PLUS_SIGN = "TutorialBuyFirstChickenPlusSign";
inline constexpr const char* NEW_EGG_PLUS_SIGN = "TutorialNewEggPlusSign";

// On the item container
inline constexpr const char* EGG = "Egg";
inline constexpr const char* CHICKEN = "Chicken";
inline constexpr const char* SLEEPING_CHICKEN = "SleepingChicken";
inline constexpr const char* TUTORIAL_EGG = "TutorialEggTarget";
inline constexpr const char* CHICKEN_TO_ROAST = "TutorialChickenToRoast";

}  // namespace henvale::NestTags
