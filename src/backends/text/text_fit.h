#pragma once
#include "platform/draw_list.h"

namespace lq::text {

// How a text block of a draw list stands in its rectangle once laid out as the window lays
// it out, with the game's fonts, at `scale` output pixels per canvas pixel. Widths allow
// for what hinting adds to real glyphs, so text that fits here fits on screen.
struct TextFit {
  bool brokenWord = false;  // a word wider than the rectangle was broken between letters
  float width = 0;          // of the widest line, in canvas pixels
  float height = 0;         // of all lines, in canvas pixels
  int lines = 0;

  // Inside `rect`: no word broken, no line wider, the lines no taller.
  bool fitsIn(const PixelRect& rect) const;
};

TextFit fitText(const TextDraw& text, float scale = 1);

// Fits at one and at two output pixels per canvas pixel: the check labels shrink by.
bool fitsOnEveryScreen(const TextDraw& text);

// The share by which hinting can widen real text at this pixel size in this face.
float hintingAllowance(int pixelSize, FontFace face = FontFace::Sans);

}  // namespace lq::text
