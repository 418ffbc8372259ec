#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/draw_list.h"

namespace lq {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them
// (sRGB, alpha ignored): 1 for equal colours, 21 for black on white.
float relativeLuminance(Color c);
float contrastRatio(Color a, Color b);
// `top` laid over an opaque `bottom`.
Color composite(Color top, Color bottom);

struct ContrastRules {
  float text = 4.5f;   // every text block
  float marks = 3.0f;  // the drawn parts of icons (items with `mark` set)
  // Text fainter than this is the look of a control that cannot be used now: quieter than
  // live text, yet still read, so it is held to `faded` instead of `text`.
  float fadedBelow = 0.7f;
  float faded = 3.0f;
};

struct ContrastFinding {
  std::size_t item;  // index in the draw list
  std::string what;  // the text, or "mark" and where it is
  float ratio;
  float needed;
  Color ink;    // as seen: the item's colour over what lies under it
  Color under;  // what lies under its middle

  std::string describe() const;
};

// Every text block and icon mark of a frame whose colour stands out from what is drawn
// under its middle by less than the rules ask. What lies under a point is every earlier
// shape that covers it, laid over the frame's clear colour in drawing order.
std::vector<ContrastFinding> lowContrast(const DrawList& list, const ContrastRules& rules = {});

}  // namespace lq
