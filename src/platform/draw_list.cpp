/*
 * Reads a frame's text back out of its draw list, in drawing order, skipping every item that is
 * not text.
 */
#include "platform/draw_list.h"

namespace lq {

std::string TextDraw::plain() const {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out.push_back('\n');
    for (const auto& span : lines[i]) out += span.text;
  }
  return out;
}

std::vector<std::string> DrawList::texts() const {
  std::vector<std::string> out;
  for (const auto& item : items) {
    if (const auto* t = std::get_if<TextDraw>(&item)) out.push_back(t->plain());
  }
  return out;
}

}  // namespace lq
