#include "platform/text_label.h"

#include "platform/rich_text.h"

namespace lq {

void TextLabel::draw(const DrawContext& ctx, DrawList& out) const {
  if (text.empty()) return;
  const Color c = withAlpha(color, ctx.alpha);
  if (c.a <= 0.0f) return;
  if (parsed_.empty() || text != parsedText_ || bold != parsedBold_) {
    parsed_ = parseRichText(text, bold);
    parsedText_ = text;
    parsedBold_ = bold;
  }
  out.items.push_back(
      TextDraw{ctx.rect, parsed_, fontSize * ctx.scale, c, halign, valign, wrap, face});
}

}  // namespace lq
