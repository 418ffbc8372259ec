/*
 * Draws text by turning each placed run into a white texture whose alpha is the glyphs' coverage,
 * then blitting it tinted with the draw's colour. A draw goes from layout, which places the runs,
 * to a texture lookup by text, size, weight and face; a miss opens the font faces it needs and
 * rasterises the run. Mapped files and opened faces are kept by path. An empty files_ means no
 * text can be drawn, and layout and drawing then return early.
 */
#include "backends/sdl/text_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "backends/sdl/geometry.h"
#include "backends/text/font_metrics.h"

namespace lq::sdl {
namespace {
constexpr int kMaxPixelSize = 512;  // beyond this a run's texture gets silly
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::optional<FontFiles> fonts, OnceLog& log,
                           TextCacheLimits limits)
    : glyphs_(limits.glyphBytes),
      renderer_(renderer),
      files_(std::move(fonts)),
      log_(log),
      textures_(limits.textureBytes) {
  if (!glyphs_.ready()) {
    log_.error("cannot start the font library; text is not drawn");
    // Dropping the files lets later calls test files_ alone for both failures.
    files_.reset();
  } else if (!files_) {
    log_.error("no font found (DejaVuSans.ttf); text is not drawn");
  }
}

// Opened faces and mapped files stay, so the next draw rasterises again without reopening fonts.
void TextRenderer::clearCaches() {
  textures_.clear();
  glyphs_.clearCache();
}

// layout measures with this result, so Serif or Dyslexic without a regular file gets the metrics
// of Sans.
FontFace TextRenderer::drawnFace(FontFace face) const {
  if (!files_) return FontFace::Sans;
  const FaceFiles* reading = face == FontFace::Serif      ? &files_->serif
                             : face == FontFace::Dyslexic ? &files_->dyslexic
                                                          : nullptr;
  return reading && !reading->regular.empty() ? face : FontFace::Sans;
}

// The pointer returned is owned by faces_; it is null when there are no fonts or the file could
// not be opened.
GlyphFace* TextRenderer::glyphFace(FontFace face, FontWeight weight) {
  if (!files_) return nullptr;
  const std::string& path = files_->file(face, weight);
  if (auto open = faces_.find(path); open != faces_.end()) return open->second.get();
  auto mapped = mapped_.find(path);
  if (mapped == mapped_.end()) mapped = mapped_.emplace(path, MappedFile::open(path)).first;
  std::unique_ptr<GlyphFace> opened;
  if (!mapped->second) {
    log_.error(fmt::format("cannot read font {}", path));
  } else {
    std::string error;
    opened = glyphs_.open(mapped->second.data(), mapped->second.size(), error);
    if (!opened) log_.error(fmt::format("cannot open font {}: {}", path, error));
  }
  // A file that cannot be read is not tried again at every draw.
  return faces_.emplace(path, std::move(opened)).first->second.get();
}

// Null when the face cannot be opened, the run has no area or SDL fails; none of these is cached
// here. The pointer leads into textures_, so draw uses it before asking for the next run.
const TextTexture* TextRenderer::texture(const std::string& text, int pixelSize, FontWeight weight,
                                         FontFace face) {
  TextKey key{text, pixelSize, weight, face};
  if (TextTexture* t = textures_.find(key)) return t;
  RunFaces faces;
  faces.own = glyphFace(face, weight);
  if (!faces.own) return nullptr;
  // At normal weight faces.own is already the regular face.
  if (weight == FontWeight::Bold) faces.regular = glyphFace(face, FontWeight::Normal);
  faces.fallback = glyphFace(FontFace::Sans, FontWeight::Normal);
  const Coverage run = glyphs_.rasterise(text, pixelSize, faces);
  if (run.width <= 0 || run.height <= 0) return nullptr;
  // White, with the glyphs' coverage as alpha: tinted per draw.
  std::vector<std::uint32_t> pixels(run.alpha.size());
  // Coverage 128 becomes 0x80FFFFFF.
  std::transform(run.alpha.begin(), run.alpha.end(), pixels.begin(),
                 [](std::uint8_t a) { return (std::uint32_t{a} << 24) | 0x00FFFFFFu; });
  TextureHandle tex(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      run.width, run.height));
  if (!tex || SDL_UpdateTexture(tex.get(), nullptr, pixels.data(), run.width * 4) != 0) {
    log_.error(fmt::format("cannot make a text texture: {}", SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  const std::size_t bytes = pixels.size() * 4;
  return &textures_.insert(
      key, TextTexture{std::move(tex), run.width, run.height, run.originX, run.originY}, bytes);
}

std::vector<text::PlacedRun> TextRenderer::layout(const TextDraw& text, const PixelRect& rect,
                                                  int pixelSize) {
  if (!files_ || text.lines.empty()) return {};
  const text::FontMetricsMeasure measure(
      static_cast<float>(std::clamp(pixelSize, 1, kMaxPixelSize)), drawnFace(text.face));
  return text::layoutText(text, rect, measure);
}

void TextRenderer::draw(const TextDraw& text, const PixelRect& rect, int pixelSize,
                        const SDL_Rect* within) {
  if (!files_ || text.lines.empty()) return;
  // Clamped before both layout and the texture lookup, so runs are measured and rasterised at one
  // size.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const SDL_Color color = toSdlColor(text.color);
  if (color.a == 0) return;
  for (const auto& run : layout(text, rect, pixelSize)) {
    if (within) {
      // Ink stays within a letter's size of the run's line box: a run farther off is not
      // looked up at all.
      const float reach = static_cast<float>(pixelSize);
      const float lineHeight = 1.5f * static_cast<float>(pixelSize);
      // At size 20, a run at y 100 is skipped when the area ends at 80 or above, or starts at 150
      // or below.
      if (run.x + run.width + reach <= static_cast<float>(within->x) ||
          run.x - reach >= static_cast<float>(within->x + within->w) ||
          run.y + lineHeight + reach <= static_cast<float>(within->y) ||
          run.y - reach >= static_cast<float>(within->y + within->h))
        continue;
    }
    const TextTexture* t = texture(run.text, pixelSize, run.weight, text.face);
    if (!t) continue;
    // Whole pixels keep glyph edges as the rasteriser made them.
    const SDL_Rect dst{static_cast<int>(std::lround(run.x)) - t->originX,
                       static_cast<int>(std::lround(run.y)) - t->originY, t->width, t->height};
    // The exact test, now that the texture's size is known. It only skips: a run partly inside is
    // drawn whole.
    if (within && !SDL_HasIntersection(&dst, within)) continue;
    // The tint stays on the cached texture, so each draw sets it anew.
    SDL_SetTextureColorMod(t->texture.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t->texture.get(), color.a);
    SDL_RenderCopy(renderer_, t->texture.get(), nullptr, &dst);
  }
}

}  // namespace lq::sdl
