#include "backends/sdl/text_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "backends/sdl/geometry.h"
#include "platform/utf8.h"

namespace lq::sdl {
namespace {
constexpr int kMaxPixelSize = 512;  // beyond this a run's texture gets silly
}

TextRenderer::TtfSession::TtfSession() : ready(TTF_Init() == 0) {}
TextRenderer::TtfSession::~TtfSession() {
  if (ready) TTF_Quit();
}

class TextRenderer::Measure : public text::TextMeasure {
 public:
  Measure(TextRenderer& owner, int pixelSize, FontFace face)
      : owner_(owner), pixelSize_(pixelSize), face_(face) {}

  float width(std::string_view text, FontWeight weight) const override {
    if (text.empty()) return 0;
    TextKey key{std::string(text), pixelSize_, weight, face_};
    if (const float* w = owner_.widths_.find(key)) return *w;
    float result = 0;
    if (TTF_Font* f = owner_.fontFor(key.text, pixelSize_, weight, face_)) {
      int w = 0;
      int h = 0;
      if (TTF_SizeUTF8(f, key.text.c_str(), &w, &h) == 0) result = static_cast<float>(w);
    }
    owner_.widths_.insert(key, result, 1);
    return result;
  }

  float lineHeight() const override {
    if (TTF_Font* f = owner_.font(pixelSize_, FontWeight::Normal, face_))
      return static_cast<float>(TTF_FontLineSkip(f));
    return static_cast<float>(pixelSize_);
  }

 private:
  TextRenderer& owner_;
  int pixelSize_;
  FontFace face_;
};

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::optional<FontFiles> fonts, OnceLog& log,
                           TextCacheLimits limits)
    : renderer_(renderer),
      files_(std::move(fonts)),
      log_(log),
      fonts_(limits.fonts),
      textures_(limits.textureBytes),
      widths_(limits.widths) {
  if (!ttf_.ready) {
    log_.error(fmt::format("cannot start the font library: {}; text is not drawn", TTF_GetError()));
    files_.reset();
  } else if (!files_) {
    log_.error("no font found (DejaVuSans.ttf); text is not drawn");
  }
}

void TextRenderer::clearCaches() {
  textures_.clear();
  widths_.clear();
  fonts_.clear();
}

TTF_Font* TextRenderer::font(int pixelSize, FontWeight weight, FontFace face) {
  if (!files_) return nullptr;
  const FontKey key{weight, face};
  if (SizedFont* f = fonts_.find(key)) {
    if (f->pixelSize != pixelSize) {
      if (TTF_SetFontSize(f->font.get(), pixelSize) != 0) {
        log_.error(fmt::format("cannot set a font to {} pixels: {}", pixelSize, TTF_GetError()));
        return nullptr;
      }
      f->pixelSize = pixelSize;
    }
    return f->font.get();
  }
  const std::string& path = files_->file(face, weight);
  auto mapped = mapped_.find(path);
  if (mapped == mapped_.end()) mapped = mapped_.emplace(path, MappedFile::open(path)).first;
  // Every size of a face reads the one mapping; the file itself when it cannot be mapped.
  const bool fits = mapped->second && mapped->second.size() <= static_cast<std::size_t>(INT_MAX);
  SDL_RWops* bytes =
      fits ? SDL_RWFromConstMem(mapped->second.data(), static_cast<int>(mapped->second.size()))
           : nullptr;
  FontHandle opened(bytes ? TTF_OpenFontRW(bytes, 1, pixelSize)
                          : TTF_OpenFont(path.c_str(), pixelSize));
  if (!opened) {
    log_.error(fmt::format("cannot open font {}: {}", path, TTF_GetError()));
    return nullptr;
  }
  return fonts_.insert(key, SizedFont{std::move(opened), pixelSize}, 1).font.get();
}

TTF_Font* TextRenderer::fontFor(const std::string& text, int pixelSize, FontWeight weight,
                                FontFace face) {
  TTF_Font* f = font(pixelSize, weight, face);
  if (!f || weight != FontWeight::Bold) return f;
  if (!lacksGlyphBeyondAscii(f, text)) return f;
  TTF_Font* regular = font(pixelSize, FontWeight::Normal, face);
  return regular ? regular : f;
}

bool lacksGlyphBeyondAscii(TTF_Font* font, std::string_view text) {
  for (const char32_t c : utf8::decode(text)) {
    if (c >= 0x80 && TTF_GlyphIsProvided32(font, c) == 0) return true;
  }
  return false;
}

const TextTexture* TextRenderer::texture(const std::string& text, int pixelSize, FontWeight weight,
                                         FontFace face) {
  TextKey key{text, pixelSize, weight, face};
  if (TextTexture* t = textures_.find(key)) return t;
  TTF_Font* f = fontFor(text, pixelSize, weight, face);
  if (!f) return nullptr;
  SurfaceHandle surface(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) {
    log_.error(fmt::format("cannot render text: {}", TTF_GetError()));
    return nullptr;
  }
  TextureHandle tex(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!tex) {
    log_.error(fmt::format("cannot make a text texture: {}", SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  const int w = surface->w;
  const int h = surface->h;
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  return &textures_.insert(key, TextTexture{std::move(tex), w, h}, bytes);
}

std::vector<text::PlacedRun> TextRenderer::layout(const TextDraw& text, const PixelRect& rect,
                                                  int pixelSize) {
  if (!files_ || text.lines.empty()) return {};
  const Measure measure(*this, std::clamp(pixelSize, 1, kMaxPixelSize), text.face);
  return text::layoutText(text, rect, measure);
}

void TextRenderer::draw(const TextDraw& text, const PixelRect& rect, int pixelSize) {
  if (!files_ || text.lines.empty()) return;
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const SDL_Color color = toSdlColor(text.color);
  if (color.a == 0) return;
  for (const auto& run : layout(text, rect, pixelSize)) {
    const TextTexture* t = texture(run.text, pixelSize, run.weight, text.face);
    if (!t) continue;
    SDL_SetTextureColorMod(t->texture.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t->texture.get(), color.a);
    // Whole pixels keep glyph edges as the rasteriser made them.
    const SDL_Rect dst{static_cast<int>(std::lround(run.x)), static_cast<int>(std::lround(run.y)),
                       t->width, t->height};
    SDL_RenderCopy(renderer_, t->texture.get(), nullptr, &dst);
  }
}

}  // namespace lq::sdl
