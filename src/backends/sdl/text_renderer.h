#pragma once
#include <SDL.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/sdl/font_locator.h"
#include "backends/sdl/glyph_rasteriser.h"
#include "backends/sdl/lru_cache.h"
#include "backends/sdl/mapped_file.h"
#include "backends/sdl/once_log.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/text/text_layout.h"
#include "platform/draw_list.h"

namespace lq::sdl {

using text::FontWeight;

struct TextKey {
  std::string text;
  int pixelSize = 0;
  FontWeight weight = FontWeight::Normal;
  FontFace face = FontFace::Sans;
  friend bool operator==(const TextKey&, const TextKey&) = default;
};

struct TextKeyHash {
  std::size_t operator()(const TextKey& k) const {
    return std::hash<std::string>()(k.text) ^
           (static_cast<std::size_t>(k.pixelSize) * 2654435761u) ^
           (k.weight == FontWeight::Bold ? 0x9e3779b97f4a7c15ull : 0) ^
           (static_cast<std::size_t>(k.face) * 0x85ebca6bu);
  }
};

struct TextTexture {
  TextureHandle texture;
  int width = 0;
  int height = 0;
  // The run's placed top-left inside the texture (ink may reach beyond it).
  int originX = 0;
  int originY = 0;
};

// Budgets of the caches, by bytes: run textures and glyph images. The renderer lowers the
// texture budget to what its output can show (screenSizedLimits in sdl_renderer.h).
struct TextCacheLimits {
  std::size_t textureBytes = 32u << 20;
  std::size_t glyphBytes = 256u << 10;
};

// Draws text blocks with FreeType at the real output size, so high-DPI windows get sharp
// glyphs instead of scaled bitmaps. Text is measured and laid out with the game's own font
// metrics (backends/text), as headless runs and the web page measure it. Each run is
// rendered once in white and tinted per draw, so colour changes and fades never make new
// textures.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, std::optional<FontFiles> fonts, OnceLog& log,
               TextCacheLimits limits = {});

  // `rect` and `pixelSize` are already in output pixels. With `within`, only the runs
  // whose picture reaches into it are drawn (the rest would be clipped away anyway).
  void draw(const TextDraw& text, const PixelRect& rect, int pixelSize,
            const SDL_Rect* within = nullptr);
  // Where draw() puts each run (empty without fonts).
  std::vector<text::PlacedRun> layout(const TextDraw& text, const PixelRect& rect, int pixelSize);

  std::size_t cachedTextures() const { return textures_.size(); }
  std::size_t cachedTextureBytes() const { return textures_.totalCost(); }
  void clearCaches();

 private:
  // The face whose metrics measure `face`: the sans face stands in for a reading face
  // whose files were not found, as FontFiles::file draws it.
  FontFace drawnFace(FontFace face) const;
  // The opened file drawing `face` at `weight`, opened on first use; nullptr when it
  // cannot be read.
  GlyphFace* glyphFace(FontFace face, FontWeight weight);
  const TextTexture* texture(const std::string& text, int pixelSize, FontWeight weight,
                             FontFace face);

  // Declared first so the library outlives every face opened with it.
  GlyphRasteriser glyphs_;
  SDL_Renderer* renderer_;
  std::optional<FontFiles> files_;
  OnceLog& log_;
  // Before the faces, which read from them until they are closed.
  std::map<std::string, MappedFile> mapped_;
  // By path: a face and weight without its own file shares the one standing in.
  std::map<std::string, std::unique_ptr<GlyphFace>> faces_;
  LruCache<TextKey, TextTexture, TextKeyHash> textures_;
};

}  // namespace lq::sdl
