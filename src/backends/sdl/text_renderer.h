#pragma once
#include <SDL.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backends/sdl/font_locator.h"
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

// One opened font per face and weight, set to each size as it is asked for.
struct FontKey {
  FontWeight weight = FontWeight::Normal;
  FontFace face = FontFace::Sans;
  friend bool operator==(const FontKey&, const FontKey&) = default;
};

struct FontKeyHash {
  std::size_t operator()(const FontKey& k) const {
    return static_cast<std::size_t>(k.weight == FontWeight::Bold ? 1 : 0) * kFontFaceCount +
           static_cast<std::size_t>(k.face);
  }
};

// A face at the size it was last set to. Sizes share the face's tables and shaping plans,
// which a font opened per size would each hold again.
struct SizedFont {
  FontHandle font;
  int pixelSize = 0;
};

struct TextTexture {
  TextureHandle texture;
  int width = 0;
  int height = 0;
};

// Budgets of the caches: textures by bytes, fonts and widths by count. The renderer lowers
// the texture budget to what its output can show (screenSizedLimits in sdl_renderer.h).
struct TextCacheLimits {
  std::size_t textureBytes = 32u << 20;
  std::size_t fonts = 2 * kFontFaceCount;
  std::size_t widths = 8192;
};

// Draws text blocks with SDL_ttf at the real output size, so high-DPI windows get sharp
// glyphs instead of scaled bitmaps. Each run is rendered once in white and tinted per
// draw, so colour changes and fades never make new textures.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, std::optional<FontFiles> fonts, OnceLog& log,
               TextCacheLimits limits = {});

  // `rect` and `pixelSize` are already in output pixels.
  void draw(const TextDraw& text, const PixelRect& rect, int pixelSize);
  // Where draw() puts each run, with the real fonts (empty without fonts).
  std::vector<text::PlacedRun> layout(const TextDraw& text, const PixelRect& rect, int pixelSize);

  std::size_t cachedTextures() const { return textures_.size(); }
  std::size_t cachedTextureBytes() const { return textures_.totalCost(); }
  void clearCaches();

 private:
  class Measure;
  TTF_Font* font(int pixelSize, FontWeight weight, FontFace face);
  // The font `text` is drawn in: the weight's, or the regular one where the bold file
  // lacks a character of the text.
  TTF_Font* fontFor(const std::string& text, int pixelSize, FontWeight weight, FontFace face);
  const TextTexture* texture(const std::string& text, int pixelSize, FontWeight weight,
                             FontFace face);

  // Declared first so SDL_ttf is shut down only after every font is closed.
  struct TtfSession {
    TtfSession();
    ~TtfSession();
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool ready = false;
  };
  TtfSession ttf_;
  SDL_Renderer* renderer_;
  std::optional<FontFiles> files_;
  OnceLog& log_;
  // Before the fonts, which read from them until they are closed.
  std::map<std::string, MappedFile> mapped_;
  LruCache<FontKey, SizedFont, FontKeyHash> fonts_;
  LruCache<TextKey, TextTexture, TextKeyHash> textures_;
  LruCache<TextKey, float, TextKeyHash> widths_;
};

// Whether `font` lacks a glyph for a character of `text` beyond ASCII. A bold file that
// does (the book serif's has no accented letters) gives way to the regular file for that
// text, as the font metrics measure it.
bool lacksGlyphBeyondAscii(TTF_Font* font, std::string_view text);

}  // namespace lq::sdl
