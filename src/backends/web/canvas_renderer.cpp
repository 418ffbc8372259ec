#include "backends/web/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <fmt/format.h>

#include "backends/web/js_bridge.h"

namespace lq::web {
namespace {

// As on the desktop: pictures the theme did not draw get this much corner rounding.
constexpr float kSpriteCornerShare = 0.2f;
// Each shipped face's line box and ascent, in ems (their hhea metrics), by FontFace.
struct FaceBox {
  float lineHeightEm;
  float ascentEm;
};
constexpr FaceBox kFaceBoxes[kFontFaceCount] = {{1.164f, 0.928f}, {1.0f, 0.71f}, {1.75f, 1.25f}};
constexpr std::size_t kMaxCachedWidths = 8192;

int faceIndex(FontFace face) {
  const auto i = static_cast<int>(face);
  return i >= 0 && i < kFontFaceCount ? i : 0;
}

}  // namespace

class CanvasRenderer::Measure : public text::TextMeasure {
 public:
  // `face` is the face the page draws now: a reading face still loading is drawn, and
  // measured, in the sans face.
  Measure(CanvasRenderer& r, float size, int face) : r_(r), size_(size), face_(face) {}
  float width(std::string_view text, text::FontWeight weight) const override {
    const bool bold = weight == text::FontWeight::Bold;
    std::string key = fmt::format("{:.2f}{}{}", size_, bold ? 'b' : 'n', face_);
    key.append(text);
    if (auto it = r_.widths_.find(key); it != r_.widths_.end()) return it->second;
    if (r_.widths_.size() >= kMaxCachedWidths) r_.widths_.clear();
    const auto w = static_cast<float>(
        lq_canvas_measure(text.data(), static_cast<int>(text.size()), size_, bold ? 1 : 0, face_));
    r_.widths_.emplace(std::move(key), w);
    return w;
  }
  float lineHeight() const override { return size_ * kFaceBoxes[face_].lineHeightEm; }

 private:
  CanvasRenderer& r_;
  float size_;
  int face_;
};

CanvasRenderer::Surface CanvasRenderer::surface() {
  int w = 0;
  int h = 0;
  double cssW = 0;
  double cssH = 0;
  lq_canvas_size(&w, &h, &cssW, &cssH);
  Surface s;
  s.backing = {w, h};
  s.css = {static_cast<int>(std::lround(cssW)), static_cast<int>(std::lround(cssH))};
  s.view = sdl::fitCanvas(s.backing);
  return s;
}

void CanvasRenderer::draw(const DrawList& list) {
  const Surface s = surface();
  const Color& c = list.clearColor;
  lq_canvas_begin(c.r, c.g, c.b, c.a, s.view.scale, s.view.offsetX, s.view.offsetY,
                  list.wholeWindow ? 1 : 0);
  if (s.view.scale > 0) {
    for (const auto& item : list.items) std::visit([this](const auto& i) { drawItem(i); }, item);
  }
  lq_canvas_end();
}

void CanvasRenderer::drawItem(const RoundedRectDraw& item) {
  const PixelRect& r = item.rect;
  const Color& c = item.color;
  // A square-cornered rectangle over the whole game (a panel's dimming, a backdrop) goes
  // over the whole page, so the letterbox bars do not stand out bright beside it.
  if (item.radius < 0.5f && r.left <= 0 && r.top <= 0 && r.left + r.width >= kCanvasWidth &&
      r.top + r.height >= kCanvasHeight) {
    if (c.a > 0) lq_canvas_cover(c.r, c.g, c.b, c.a);
    return;
  }
  lq_canvas_rrect(r.left, r.top, r.width, r.height, item.radius, c.r, c.g, c.b, c.a);
}

void CanvasRenderer::drawItem(const RingDraw& item) {
  const Color& c = item.color;
  lq_canvas_ring(item.centreX, item.centreY, item.outerRadius, item.innerRadius, item.fill, c.r,
                 c.g, c.b, c.a);
}

void CanvasRenderer::drawItem(const SpriteDraw& item) {
  const PixelRect& r = item.rect;
  const Color& c = item.tint;
  if (!(item.fill < 1)) {  // NaN counts as whole
    lq_canvas_rrect(r.left, r.top, r.width, r.height,
                    std::min(r.width, r.height) * kSpriteCornerShare, c.r, c.g, c.b, c.a);
  } else {
    // A partly filled picture is a radial fill: a pie in its rectangle.
    lq_canvas_ring(r.left + r.width / 2, r.top + r.height / 2, std::min(r.width, r.height) / 2, 0,
                   item.fill, c.r, c.g, c.b, c.a);
  }
}

void CanvasRenderer::drawItem(const TextDraw& item) {
  if (!(item.size > 0) || item.lines.empty() || !(item.color.a > 0)) return;
  // The page loads a reading face when it is first asked for.
  const int face = lq_canvas_face(faceIndex(item.face));
  const Measure measure(*this, item.size, face);
  const Color& c = item.color;
  for (const auto& run : text::layoutText(item, item.rect, measure)) {
    lq_canvas_text(run.text.data(), static_cast<int>(run.text.size()), run.x,
                   run.y + item.size * kFaceBoxes[face].ascentEm, item.size,
                   run.weight == text::FontWeight::Bold ? 1 : 0, face, c.r, c.g, c.b, c.a);
  }
}

}  // namespace lq::web
