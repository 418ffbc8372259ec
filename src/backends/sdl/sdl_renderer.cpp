#include "backends/sdl/sdl_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

#include "backends/sdl/damage_rects.h"

namespace lq::sdl {
namespace {
// Pictures the theme did not draw as shapes get this much corner rounding.
constexpr float kSpriteCornerShare = 0.2f;

// A shape's extent with its fringe.
PixelRect grown(const PixelRect& r) {
  return {r.left - 1, r.top - 1, r.width + 2, r.height + 2};
}
}  // namespace

namespace {
// Mesa's and others' OpenGL drivers that rasterise on the CPU.
bool onSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string_view name = info.name;
  if (name != "opengl" && name != "opengles2") return false;
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto* text = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!text) return false;
  const std::string_view driver = text;
  for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
    if (driver.find(soft) != std::string_view::npos) return true;
  return false;
}
}  // namespace

TextCacheLimits screenSizedLimits(TextCacheLimits limits, PixelSize output) {
  if (output.width <= 0 || output.height <= 0) return limits;
  // Three screens' worth of pixels (the screen, the one it came from, a panel over it) holds
  // every text a screen can show with room to spare; more only keeps texts long gone.
  const std::size_t screens = std::size_t{3} * static_cast<std::size_t>(output.width) *
                              static_cast<std::size_t>(output.height) * 4;
  limits.textureBytes = std::min(limits.textureBytes, std::max(screens, kMinTextCacheBytes));
  return limits;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Log& log, std::optional<FontFiles> fonts,
                         TextCacheLimits limits)
    : renderer_(renderer), log_(log), fonts_(std::move(fonts)), limits_(limits) {
  if (onSoftwareOpenGl(renderer_) && cpuFor(outputSize())) {
    log_.info("the OpenGL driver draws in software: frames are drawn by the CPU and shown");
    return;
  }
  cpu_.reset();
  SDL_RendererInfo info{};
  outputKeeps_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                 std::string_view(info.name) == "software";
  drawOn(renderer_);
}

void SdlRenderer::drawOn(SDL_Renderer* target) {
  if (draw_ == target && text_) return;
  shapes_.reset();
  text_.reset();
  draw_ = target;
  text_.emplace(draw_, fonts_, log_, screenSizedLimits(limits_, outputSize()));
  shapes_.emplace(draw_, log_);
  layerValid_ = false;
}

// The CPU frame at the output's size, made or made again; false when it cannot be.
bool SdlRenderer::cpuFor(PixelSize size) {
  if (size.width <= 0 || size.height <= 0) return false;
  if (cpu_ && cpu_->size.width == size.width && cpu_->size.height == size.height) return true;
  CpuFrame f;
  f.size = size;
  f.surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (f.surface) f.painter.reset(SDL_CreateSoftwareRenderer(f.surface.get()));
  if (f.painter)
    f.shown.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
  if (!f.shown) {
    log_.error(fmt::format("cannot draw frames on the CPU: {}", SDL_GetError()));
    return false;
  }
  SDL_SetTextureBlendMode(f.shown.get(), SDL_BLENDMODE_NONE);
  // The old painter's textures go with it: drop them first.
  shapes_.reset();
  text_.reset();
  draw_ = nullptr;
  cpu_ = std::move(f);
  drawOn(cpu_->painter.get());
  return true;
}

PixelSize SdlRenderer::outputSize() const {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
  return {w, h};
}

CanvasViewport SdlRenderer::viewport() const {
  return drawn_ ? view_ : fitCanvas(outputSize());
}

PixelRect SdlRenderer::toOutput(const PixelRect& canvas) const {
  return {view_.offsetX + canvas.left * view_.scale, view_.offsetY + canvas.top * view_.scale,
          canvas.width * view_.scale, canvas.height * view_.scale};
}

bool SdlRenderer::changedSinceKept(const DrawList& list) const {
  return !layerValid_ || !(list.items == layerItems_) || !(list.clearColor == layerClear_);
}

PixelRect SdlRenderer::outputBounds(const DrawItem& item) {
  struct Bounds {
    SdlRenderer& self;
    PixelRect operator()(const RoundedRectDraw& i) const { return self.toOutput(i.rect); }
    PixelRect operator()(const SpriteDraw& i) const { return self.toOutput(i.rect); }
    PixelRect operator()(const RingDraw& i) const {
      const Vec2 c = self.view_.toOutput({i.centreX, i.centreY});
      const float r = std::fabs(i.outerRadius) * self.view_.scale;
      return {c.x - r, c.y - r, 2 * r, 2 * r};
    }
    PixelRect operator()(const TextDraw& i) const {
      // Text may overflow its rect: the runs as they are placed, a line high each.
      PixelRect out = self.toOutput(i.rect);
      const int pixelSize = static_cast<int>(std::lround(i.size * self.view_.scale));
      if (!self.text_ || pixelSize < 1) return out;
      const float lineHeight = 1.5f * static_cast<float>(pixelSize);
      float left = out.left, top = out.top;
      float right = out.left + out.width, bottom = out.top + out.height;
      for (const auto& run : self.text_->layout(i, out, pixelSize)) {
        left = std::min(left, run.x);
        top = std::min(top, run.y);
        right = std::max(right, run.x + run.width);
        bottom = std::max(bottom, run.y + lineHeight);
      }
      return {left, top, right - left, bottom - top};
    }
  };
  return std::visit(Bounds{*this}, item);
}

std::optional<std::vector<SDL_Rect>> SdlRenderer::damageSinceKept(const DrawList& list) {
  if (!layerValid_ || !(list.clearColor == layerClear_)) return std::nullopt;
  // Edges blend over a pixel or two beyond a shape's rect, glyphs over a run's box.
  constexpr float kMargin = 4;
  const PixelSize size = outputSize();
  const SDL_Rect whole{0, 0, size.width, size.height};
  std::vector<SDL_Rect> boxes;
  auto add = [&](const PixelRect& r) {
    if (!(std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) &&
          std::isfinite(r.height)))
      return false;
    const float l = std::floor(r.left - kMargin), t = std::floor(r.top - kMargin);
    const float rr = std::ceil(r.left + r.width + kMargin),
                b = std::ceil(r.top + r.height + kMargin);
    // Clamped before the cast, so a huge box is the whole output rather than overflow.
    const auto px = [](float v, int hi) {
      return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi)));
    };
    SDL_Rect box{px(l, whole.w), px(t, whole.h), 0, 0};
    box.w = px(rr, whole.w) - box.x;
    box.h = px(b, whole.h) - box.y;
    if (box.w > 0 && box.h > 0) boxes.push_back(box);
    return true;
  };
  const std::vector<DrawItem>& now = list.items;
  const std::vector<DrawItem>& was = layerItems_;
  if (now.size() == was.size()) {
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (now[i] == was[i]) continue;
      if (!add(outputBounds(was[i])) || !add(outputBounds(now[i]))) return std::nullopt;
    }
  } else {
    // Items came or went (sparks of a burst, a dialog's parts): what both frames share at
    // the start and at the end is drawn alike, so only the run between them can differ.
    std::size_t head = 0;
    while (head < now.size() && head < was.size() && now[head] == was[head]) ++head;
    std::size_t nowEnd = now.size(), wasEnd = was.size();
    while (nowEnd > head && wasEnd > head && now[nowEnd - 1] == was[wasEnd - 1]) {
      --nowEnd;
      --wasEnd;
    }
    for (std::size_t i = head; i < wasEnd; ++i)
      if (!add(outputBounds(was[i]))) return std::nullopt;
    for (std::size_t i = head; i < nowEnd; ++i)
      if (!add(outputBounds(now[i]))) return std::nullopt;
  }
  // Many changes: one box around them all, as joining them pairwise would cost more.
  constexpr std::size_t kManyBoxes = 64;
  if (boxes.size() > kManyBoxes) {
    SDL_Rect all = boxes.front();
    for (const SDL_Rect& b : boxes) SDL_UnionRect(&all, &b, &all);
    boxes.assign(1, all);
  }
  std::vector<SDL_Rect> parts = mergeDamage(std::move(boxes), kMaxDamageParts);
  long drawn = 0;
  for (const SDL_Rect& r : parts) drawn += static_cast<long>(r.w) * r.h;
  // Most of the frame: drawing it whole costs no more.
  if (drawn * 2 > static_cast<long>(whole.w) * whole.h) return std::nullopt;
  return parts;
}

void SdlRenderer::drawParts(const DrawList& list,
                            const std::optional<std::vector<SDL_Rect>>& parts) {
  if (!parts) {
    drawFrame(list);
    return;
  }
  ++partialDraws_;
  for (const SDL_Rect& part : *parts) drawFrame(list, &part);
}

void SdlRenderer::keep(const DrawList& list) {
  layerItems_ = list.items;
  layerClear_ = list.clearColor;
  layerValid_ = true;
  ++layerDraws_;
}

void SdlRenderer::draw(const DrawList& list) {
  const PixelSize size = outputSize();
  view_ = fitCanvas(size);
  drawn_ = true;
  if (cpu_) {
    if (cpuFor(size)) {
      if (changedSinceKept(list)) {
        const auto damage = damageSinceKept(list);
        drawParts(list, damage);
        SDL_RenderFlush(draw_);
        const SDL_Surface& s = *cpu_->surface;
        const char* pixels = static_cast<const char*>(s.pixels);
        if (!damage) SDL_UpdateTexture(cpu_->shown.get(), nullptr, pixels, s.pitch);
        for (const SDL_Rect& part : damage ? *damage : std::vector<SDL_Rect>{})
          SDL_UpdateTexture(cpu_->shown.get(), &part, pixels + part.y * s.pitch + part.x * 4,
                            s.pitch);
        keep(list);
      }
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderCopy(renderer_, cpu_->shown.get(), nullptr, nullptr);
      return;
    }
    shapes_.reset();
    text_.reset();
    draw_ = nullptr;
    cpu_.reset();
    drawOn(renderer_);
  }
  if (outputKeeps_) {
    // A window's surface made again at a new size holds nothing of the last frame.
    if (size.width != layerSize_.width || size.height != layerSize_.height) layerValid_ = false;
    layerSize_ = size;
    if (changedSinceKept(list)) {
      const auto damage = damageSinceKept(list);
      drawParts(list, damage);
      keep(list);
      // Two partial draws before one present send the parts of both.
      if (!damage) {
        send_ = Send::All;
      } else if (!drawnSincePresent_) {
        send_ = Send::Part;
        sendParts_ = *damage;
      } else if (send_ == Send::Part) {
        sendParts_.insert(sendParts_.end(), damage->begin(), damage->end());
        sendParts_ = mergeDamage(std::move(sendParts_), kMaxDamageParts);
      }
      drawnSincePresent_ = true;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  if (!useLayer_ || !layerFor(size)) {
    drawFrame(list);
    return;
  }
  // The frame is drawn into the kept layer only when it looks different from the one the
  // layer holds; either way the layer is what the output shows.
  if (changedSinceKept(list)) {
    const auto damage = damageSinceKept(list);
    SDL_SetRenderTarget(renderer_, layer_.get());
    drawParts(list, damage);
    SDL_SetRenderTarget(renderer_, nullptr);
    keep(list);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderCopy(renderer_, layer_.get(), nullptr, nullptr) != 0) {
    log_.error(fmt::format("cannot show the frame: {}", SDL_GetError()));
    useLayer_ = false;
    layerValid_ = false;
    drawFrame(list);
  }
}

bool SdlRenderer::layerFor(PixelSize size) {
  if (size.width <= 0 || size.height <= 0) return false;
  if (layer_ && layerSize_.width == size.width && layerSize_.height == size.height) return true;
  layer_.reset();
  layerValid_ = false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) {
    useLayer_ = false;
    return false;
  }
  layer_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 size.width, size.height));
  if (!layer_) {
    log_.error(fmt::format("cannot keep the frame in a texture: {}", SDL_GetError()));
    useLayer_ = false;
    return false;
  }
  SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
  layerSize_ = size;
  return true;
}

void SdlRenderer::drawFrame(const DrawList& list, const SDL_Rect* damage) {
  SDL_RenderSetClipRect(draw_, nullptr);
  const SDL_Color clear = toSdlColor(list.clearColor);
  SDL_SetRenderDrawBlendMode(draw_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(draw_, clear.r, clear.g, clear.b, 255);
  if (damage) {
    SDL_RenderFillRect(draw_, damage);
  } else {
    SDL_RenderClear(draw_);
  }
  if (view_.scale <= 0) return;  // minimised: nothing to see

  SDL_Rect canvas{static_cast<int>(view_.offsetX), static_cast<int>(view_.offsetY),
                  static_cast<int>(std::lround(view_.width())),
                  static_cast<int>(std::lround(view_.height()))};
  if (list.wholeWindow) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(draw_, &w, &h) == 0) canvas = {0, 0, w, h};
  }
  if (damage && !SDL_IntersectRect(&canvas, damage, &canvas)) return;
  SDL_RenderSetClipRect(draw_, &canvas);
  SDL_SetRenderDrawBlendMode(draw_, SDL_BLENDMODE_BLEND);
  mesh_.clear();
  pendingBlended_.clear();
  if (damage) drawingOnly_ = canvas;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    coveredNext_ = paintedOverNext(list.items, i);
    std::visit([this](const auto& item) { drawItem(item); }, list.items[i]);
  }
  coveredNext_.reset();
  flushShapes();
  drawingOnly_.reset();
}

bool SdlRenderer::culled(const PixelRect& r) const {
  if (!drawingOnly_) return false;
  // A shape's fringe and rounding reach a pixel or two past its rect.
  constexpr float kReach = 4;
  const SDL_Rect& d = *drawingOnly_;
  // Comparisons that are false for NaN keep a malformed item drawn (it draws nothing).
  return r.left + r.width + kReach <= static_cast<float>(d.x) ||
         r.left - kReach >= static_cast<float>(d.x + d.w) ||
         r.top + r.height + kReach <= static_cast<float>(d.y) ||
         r.top - kReach >= static_cast<float>(d.y + d.h);
}

// A see-through rounded rectangle right under an opaque one (a card's shadow) need not
// blend the part the card's plain middle then paints over.
std::optional<SDL_Rect> SdlRenderer::paintedOverNext(const std::vector<DrawItem>& items,
                                                     std::size_t i) {
  if (i + 1 >= items.size()) return std::nullopt;
  const auto* under = std::get_if<RoundedRectDraw>(&items[i]);
  const auto* over = std::get_if<RoundedRectDraw>(&items[i + 1]);
  if (!under || !over || toSdlColor(under->color).a == 255 || toSdlColor(over->color).a != 255)
    return std::nullopt;
  return shapes_->plainMiddle(toOutput(over->rect), over->radius * view_.scale);
}

void SdlRenderer::flushShapes() {
  const auto run = [&](const std::vector<int>& indices, SDL_BlendMode mode) {
    if (indices.empty()) return;
    SDL_SetRenderDrawBlendMode(draw_, mode);
    if (SDL_RenderGeometry(draw_, nullptr, mesh_.vertices.data(),
                           static_cast<int>(mesh_.vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0)
      log_.error(fmt::format("cannot draw shapes: {}", SDL_GetError()));
  };
  run(mesh_.opaque, SDL_BLENDMODE_NONE);
  run(mesh_.blended, SDL_BLENDMODE_BLEND);
  mesh_.clear();
  pendingBlended_.clear();
}

// A batch draws all its opaque triangles before its blended ones. That keeps drawing
// order as long as a shape's opaque part does not cover the fringe or see-through part
// of an earlier shape in the same batch; where it would, the batch is drawn first.
void SdlRenderer::beginShape(const PixelRect& bounds, SDL_Color color) {
  const auto overlaps = [&](const PixelRect& a) {
    return a.left < bounds.left + bounds.width && bounds.left < a.left + a.width &&
           a.top < bounds.top + bounds.height && bounds.top < a.top + a.height;
  };
  if (color.a == 255 && std::any_of(pendingBlended_.begin(), pendingBlended_.end(), overlaps))
    flushShapes();
  if (pendingBlended_.size() >= kMaxPendingShapes) flushShapes();
  pendingBlended_.push_back(bounds);
}

// Shapes from the cache keep drawing order with the mesh by flushing it first.
bool SdlRenderer::cachedRoundedRect(const PixelRect& r, float radius, SDL_Color color,
                                    const SDL_Rect* coveredLater) {
  if (!mesh_.empty()) flushShapes();
  return shapes_->roundedRect(r, radius, color, coveredLater);
}

void SdlRenderer::drawItem(const RoundedRectDraw& item) {
  const PixelRect r = toOutput(item.rect);
  if (culled(r)) return;
  const SDL_Color color = toSdlColor(item.color);
  if (cachedRoundedRect(r, item.radius * view_.scale, color,
                        coveredNext_ ? &*coveredNext_ : nullptr))
    return;
  beginShape(grown(r), color);
  addRoundedRect(mesh_, r, item.radius * view_.scale, color);
}

void SdlRenderer::drawItem(const RingDraw& item) {
  const Vec2 centre = view_.toOutput({item.centreX, item.centreY});
  const float outer = item.outerRadius * view_.scale;
  if (culled({centre.x - std::fabs(outer), centre.y - std::fabs(outer), 2 * std::fabs(outer),
              2 * std::fabs(outer)}))
    return;
  const SDL_Color color = toSdlColor(item.color);
  if (!(item.fill < 1)) {
    if (!mesh_.empty()) flushShapes();
    if (shapes_->ring(centre, outer, item.innerRadius * view_.scale, color)) return;
  }
  beginShape(grown({centre.x - outer, centre.y - outer, 2 * outer, 2 * outer}), color);
  addRing(mesh_, centre, outer, item.innerRadius * view_.scale, item.fill, color);
}

void SdlRenderer::drawItem(const SpriteDraw& item) {
  const PixelRect r = toOutput(item.rect);
  if (culled(r)) return;
  const SDL_Color tint = toSdlColor(item.tint);
  const float radius = std::min(r.width, r.height) * kSpriteCornerShare;
  if (!(item.fill < 1) && cachedRoundedRect(r, radius, tint)) return;  // NaN counts as whole
  beginShape(grown(r), tint);
  if (!(item.fill < 1)) {
    addRoundedRect(mesh_, r, radius, tint);
  } else {
    // A partly filled picture is a radial fill: show it as a pie in its rectangle.
    addRing(mesh_, {r.left + r.width / 2, r.top + r.height / 2}, std::min(r.width, r.height) / 2, 0,
            item.fill, tint);
  }
}

void SdlRenderer::drawItem(const TextDraw& item) {
  // Text is textures, shapes are one batch: keep drawing order by flushing between them.
  if (!mesh_.empty()) flushShapes();
  const int pixelSize = static_cast<int>(std::lround(item.size * view_.scale));
  if (!(item.size > 0) || pixelSize < 1) return;
  text_->draw(item, toOutput(item.rect), pixelSize, drawingOnly_ ? &*drawingOnly_ : nullptr);
}

std::optional<PixelImage> SdlRenderer::readPixels() {
  return readRows(0, outputSize().height);
}

std::optional<PixelImage> SdlRenderer::readRows(int top, int count) {
  const PixelSize size = outputSize();
  if (size.width <= 0 || size.height <= 0) {
    log_.error("cannot read pixels: the output has no size");
    return std::nullopt;
  }
  top = std::clamp(top, 0, size.height);
  count = std::clamp(count, 0, size.height - top);
  PixelImage image;
  image.width = size.width;
  image.height = count;
  image.rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(count) * 4);
  if (count == 0) return image;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect rows{0, top, size.width, count};
  if (SDL_RenderReadPixels(renderer_, &rows, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           size.width * 4) != 0) {
    log_.error(fmt::format("cannot read pixels: {}", SDL_GetError()));
    return std::nullopt;
  }
  return image;
}

void SdlRenderer::present() {
  // A window's surface holds the whole frame: only the parts drawn anew need to reach the
  // screen, which spares copying the rest of the window every frame, and when nothing was
  // drawn since the last present (the list came again alike) the screen shows it already.
  const bool same = !drawnSincePresent_ && sentWhole_;
  const bool part = (drawnSincePresent_ && send_ == Send::Part) || same;
  SDL_Window* window =
      outputKeeps_ && part && !wholeNext_ ? SDL_RenderGetWindow(renderer_) : nullptr;
  std::vector<SDL_Rect> sending;
  if (!same) sending.swap(sendParts_);
  drawnSincePresent_ = false;
  wholeNext_ = false;
  send_ = Send::All;
  presentedParts_.reset();
  if (window) {
    SDL_RenderFlush(renderer_);
    if (sending.empty() || SDL_UpdateWindowSurfaceRects(window, sending.data(),
                                                        static_cast<int>(sending.size())) == 0) {
      presentedParts_ = std::move(sending);
      return;
    }
  }
  SDL_RenderPresent(renderer_);
  sentWhole_ = true;
}

}  // namespace lq::sdl
