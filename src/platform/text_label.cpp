#include "platform/text_label.h"

#include "platform/rich_text.h"

namespace lq {

void TextLabel::draw(const DrawContext& ctx, DrawList& out) const {
  if (text.empty()) return;
  const Color c = withAlpha(color, ctx.alpha);
  if (c.a <= 0.0f) return;
  out.items.push_back(TextDraw{ctx.rect, parseRichText(text, bold), fontSize * ctx.scale, c, halign,
                               valign, wrap, face});
}

}  // namespace lq
