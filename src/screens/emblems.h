#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/draw_list.h"
#include "screens/theme.h"

namespace lq::screens {

// Each chapter's emblem: a small drawing made of the theme's own shapes, in three states.
enum class EmblemState { Locked, Open, Complete };

// The picture name an Image carries to show one emblem ("emblem:mind:open").
std::string emblemSprite(std::string_view chapter, EmblemState state);

// Paints the emblem the picture name asks for into `rect`, faded by `alpha`; false when
// the name is not an emblem's (the caller paints it some other way). A chapter without
// a drawing of its own gets a plain star, so an emblem never goes missing.
bool paintEmblem(std::string_view sprite, const PixelRect& rect, const Palette& palette,
                 float alpha, DrawList& out);

// Chapters that have a drawing of their own (tests walk them).
std::span<const std::string_view> emblemChapters();

}  // namespace lq::screens
