#include "backends/web/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "backends/web/frame_change.h"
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
// The size texts are measured at (see Measure::width).
constexpr float kMeasureSize = 100.0f;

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
    // A text's width grows with the size in proportion (the canvas lays text out without
    // hinting), so it is measured once at a reference size whatever size it is drawn at:
    // a text that grows and shrinks in an animation is measured once, not every frame.
    std::string& key = r_.key_;
    key.clear();
    key.push_back(bold ? 'b' : 'n');
    key.push_back(static_cast<char>('0' + face_));
    key.append(text);
    auto it = r_.widths_.find(key);
    if (it == r_.widths_.end()) {
      if (r_.widths_.size() >= kMaxCachedWidths) r_.widths_.clear();
      const auto w = static_cast<float>(lq_canvas_measure(
          text.data(), static_cast<int>(text.size()), kMeasureSize, bold ? 1 : 0, face_));
      it = r_.widths_.emplace(key, w).first;
    }
    return it->second * (size_ / kMeasureSize);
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

namespace {

// Ink reaches a little past the shapes' edges (anti-aliasing) and past a text's line
// boxes (accents, descenders, overhangs).
constexpr float kInkMargin = 2.0f;
constexpr float kTextInkShare = 0.35f;
// More of the canvas than this changed: it is drawn whole.
constexpr float kPartialMaxShare = 0.6f;
// A frame is drawn again in at most this many areas.
constexpr std::size_t kMaxAreas = 12;

PixelRect grown(const PixelRect& r, float by) {
  return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by};
}

// A square-cornered rectangle over the whole game (a panel's dimming, a backdrop): drawn
// over the whole page, letterbox bars included.
bool coversGame(const RoundedRectDraw& item) {
  const PixelRect& r = item.rect;
  return item.radius < 0.5f && r.left <= 0 && r.top <= 0 && r.left + r.width >= kCanvasWidth &&
         r.top + r.height >= kCanvasHeight;
}

bool coversGame(const DrawItem& item) {
  const auto* rect = std::get_if<RoundedRectDraw>(&item);
  return rect && coversGame(*rect);
}

}  // namespace

PixelRect CanvasRenderer::boundsOf(const DrawItem& item, std::vector<text::PlacedRun>& runs) {
  if (const auto* rect = std::get_if<RoundedRectDraw>(&item)) {
    return rect->color.a > 0 ? grown(rect->rect, kInkMargin) : PixelRect{};
  }
  if (const auto* ring = std::get_if<RingDraw>(&item)) {
    const float r = ring->outerRadius + kInkMargin;
    return {ring->centreX - r, ring->centreY - r, 2 * r, 2 * r};
  }
  if (const auto* sprite = std::get_if<SpriteDraw>(&item)) return grown(sprite->rect, kInkMargin);
  const auto& t = std::get<TextDraw>(item);
  if (!(t.size > 0) || t.lines.empty() || !(t.color.a > 0)) return {};
  const int face = lq_canvas_face(faceIndex(t.face));
  const Measure measure(*this, t.size, face);
  runs = text::layoutText(t, t.rect, measure);
  PixelRect ink;
  for (const text::PlacedRun& run : runs) {
    ink = unite(ink, {run.x, run.y, std::max(run.width, 1.0f), measure.lineHeight()});
  }
  return isEmpty(ink) ? ink : grown(ink, kInkMargin + t.size * kTextInkShare);
}

void CanvasRenderer::draw(const DrawList& list) {
  const Surface s = surface();
  const std::size_t n = list.items.size();
  std::vector<PixelRect> bounds(n);
  std::vector<std::vector<text::PlacedRun>> runs(n);
  for (std::size_t i = 0; i < n; ++i) bounds[i] = boundsOf(list.items[i], runs[i]);

  bool whole = whole_ || !(s.backing == shownBacking_) || !(list.clearColor == shownClear_) ||
               !(s.view.scale > 0) || list.wholeWindow != shownWholeWindow_;
  std::vector<PixelRect> areas;
  if (!whole) {
    for (const ItemChange& c : changedItems(shown_, list.items)) {
      const auto w = static_cast<std::size_t>(c.was);
      const auto now = static_cast<std::size_t>(c.now);
      if ((c.was >= 0 && coversGame(shown_[w])) || (c.now >= 0 && coversGame(list.items[now]))) {
        whole = true;
        break;
      }
      if (c.was >= 0) areas.push_back(shownBounds_[w]);
      if (c.now >= 0) areas.push_back(bounds[now]);
    }
  }
  // Only the game's own area is drawn in part: near its edge the letterbox (dimmed or
  // not) would have to be drawn again too.
  const PixelRect inside{kInkMargin, kInkMargin, kCanvasWidth - 2 * kInkMargin,
                         kCanvasHeight - 2 * kInkMargin};
  if (!whole) {
    areas = joinedAreas(areas, kMaxAreas);
    float changed = 0;
    for (const PixelRect& a : areas) {
      changed += areaOf(a);
      whole = whole || a.left < inside.left || a.top < inside.top ||
              a.left + a.width > inside.left + inside.width ||
              a.top + a.height > inside.top + inside.height;
    }
    whole = whole || changed > kPartialMaxShare * kCanvasWidth * kCanvasHeight;
  }
  const bool partial = !whole;
  if (partial && areas.empty()) return;  // the canvas already shows this frame

  const Color& c = list.clearColor;
  if (partial) {
    // The changed areas in whole device pixels; what lies under or over them is drawn
    // again inside them.
    std::vector<float> device;
    device.reserve(areas.size() * 4);
    for (PixelRect& a : areas) {
      const float x0 = std::floor(s.view.offsetX + a.left * s.view.scale);
      const float y0 = std::floor(s.view.offsetY + a.top * s.view.scale);
      const float x1 = std::ceil(s.view.offsetX + (a.left + a.width) * s.view.scale);
      const float y1 = std::ceil(s.view.offsetY + (a.top + a.height) * s.view.scale);
      device.insert(device.end(), {x0, y0, x1 - x0, y1 - y0});
      a = {(x0 - s.view.offsetX) / s.view.scale, (y0 - s.view.offsetY) / s.view.scale,
           (x1 - x0) / s.view.scale, (y1 - y0) / s.view.scale};
    }
    lq_canvas_begin_part(c.r, c.g, c.b, s.view.scale, s.view.offsetX, s.view.offsetY, device.data(),
                         static_cast<int>(areas.size()), list.wholeWindow ? 1 : 0);
  } else {
    lq_canvas_begin(c.r, c.g, c.b, c.a, s.view.scale, s.view.offsetX, s.view.offsetY,
                    list.wholeWindow ? 1 : 0);
  }
  if (s.view.scale > 0) {
    for (std::size_t i = 0; i < n; ++i) {
      if (partial && std::none_of(areas.begin(), areas.end(),
                                  [&](const PixelRect& a) { return meets(bounds[i], a); })) {
        continue;
      }
      std::visit(
          [&](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, TextDraw>) {
              drawItem(item, runs[i]);
            } else if constexpr (std::is_same_v<T, RoundedRectDraw>) {
              drawItem(item, partial);
            } else {
              drawItem(item);
            }
          },
          list.items[i]);
    }
  }
  lq_canvas_end();
  shown_ = list.items;
  shownWholeWindow_ = list.wholeWindow;
  shownBounds_ = std::move(bounds);
  shownClear_ = list.clearColor;
  shownBacking_ = s.backing;
  whole_ = false;
}

void CanvasRenderer::drawItem(const RoundedRectDraw& item, bool partial) {
  const PixelRect& r = item.rect;
  const Color& c = item.color;
  // Over the whole game it goes over the whole page, so the letterbox bars do not stand
  // out bright beside it; drawn in part, only the game's area is drawn at all.
  if (coversGame(item)) {
    if (!(c.a > 0)) return;
    if (partial) {
      lq_canvas_rrect(r.left, r.top, r.width, r.height, 0, c.r, c.g, c.b, c.a);
    } else {
      lq_canvas_cover(c.r, c.g, c.b, c.a);
    }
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

void CanvasRenderer::drawItem(const TextDraw& item, const std::vector<text::PlacedRun>& runs) {
  if (runs.empty()) return;
  const int face = lq_canvas_face(faceIndex(item.face));
  const Color& c = item.color;
  for (const auto& run : runs) {
    lq_canvas_text(run.text.data(), static_cast<int>(run.text.size()), run.x,
                   run.y + item.size * kFaceBoxes[face].ascentEm, item.size,
                   run.weight == text::FontWeight::Bold ? 1 : 0, face, c.r, c.g, c.b, c.a);
  }
}

}  // namespace lq::web
