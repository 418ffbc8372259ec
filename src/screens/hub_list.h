#pragma once
#include "menus/scene_loaders.h"
#include "platform/object.h"
#include "screens/theme.h"

namespace lq::screens {

// The hub's list of paths: a window the items scroll through by drag, touch and wheel, with
// a fixed marker near its top; the item at the marker comes to life. What lies of the list
// beyond the window is covered in the screen's colour, so the list is made before the rest
// of the hub, which is drawn over the covers.
inline constexpr Rect kHubWindow{0, -142, kCanvasWidth, 296};
inline constexpr float kHubItemWidth = 400;
inline constexpr float kHubItemHeight = 88;
inline constexpr float kHubItemPitch = 96;
// The marker, in the window's frame: the centre of the first item at rest.
inline constexpr float kHubMarkerY = kHubWindow.height / 2 - kHubItemPitch / 2;

// Named "NormalSelection", the hub's normal view.
ScreenObject& addHubList(ScreenObject& root, const Palette& p, menus::dynamicSceneLoader& sections);

}  // namespace lq::screens
