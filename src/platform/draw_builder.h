#pragma once
#include "platform/draw_list.h"

namespace lq {

class ScreenObject;
class Style;

// Turns the shown tree into the frame's draw list: parents before children, children in
// order, each object's drawables in the order they were added.
void buildDrawList(const ScreenObject& world, const Style& style, DrawList& out);

}  // namespace lq
