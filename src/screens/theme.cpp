#include "screens/theme.h"

#include "screens/emblems.h"

#include "platform/contrast.h"
#include "platform/key_navigator.h"
#include "puzzle/hints.h"

#include <algorithm>

namespace lq::screens {

namespace {
constexpr Color rgb(int r, int g, int b, float a = 1) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, a};
}

const Palette kLight{
    .background = rgb(246, 241, 232),
    .surface = rgb(255, 252, 246),
    .surfaceRaised = rgb(236, 228, 214),
    .ink = rgb(52, 46, 40),
    // Secondary text, clue letters and the accent read at 4.5:1 on the page and the cards.
    .inkSoft = rgb(110, 99, 86),
    .accent = rgb(142, 86, 32),
    .accentSoft = rgb(234, 205, 160),
    .field = rgb(232, 222, 205),
    .fieldSelect = rgb(240, 204, 140),
    .clue = rgb(118, 106, 92),
    .keyNormal = rgb(108, 94, 80),
    .keyHigh = rgb(122, 108, 94),
    .keyPressed = rgb(142, 86, 32),
    .keySelected = rgb(122, 108, 94),
    .keyDisabled = rgb(108, 94, 80, 0.22f),
    // Verdict letters read at 4.5:1 on a field, a linked field and the page.
    .success = rgb(52, 96, 44),
    .danger = rgb(150, 56, 40),
};

const Palette kDark{
    .background = rgb(24, 26, 33),
    .surface = rgb(36, 39, 49),
    .surfaceRaised = rgb(50, 54, 66),
    .ink = rgb(236, 230, 218),
    .inkSoft = rgb(172, 166, 154),
    .accent = rgb(222, 168, 96),
    .accentSoft = rgb(110, 88, 60),
    .field = rgb(66, 72, 90),
    // Dark enough for the accent's marks and the verdict letters to read on it.
    .fieldSelect = rgb(92, 72, 46),
    .clue = rgb(170, 164, 152),
    .keyNormal = rgb(74, 79, 96),
    .keyHigh = rgb(86, 91, 108),
    .keyPressed = rgb(222, 168, 96),
    .keySelected = rgb(86, 91, 108),
    .keyDisabled = rgb(74, 79, 96, 0.3f),
    .success = rgb(130, 170, 110),
    .danger = rgb(250, 168, 148),
};

float shortSide(const PixelRect& r) {
  return std::min(r.width, r.height);
}

Color mix(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, 1};
}

Color darker(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// A board field's picture keeps a clear margin of a tenth of its width on either side:
// fields are a little wider than the letter pitch at the larger sizes, and side by side
// they would otherwise run into one strip.
PixelRect fieldPicture(const PixelRect& r) {
  const float margin = r.width * 0.1f;
  return {r.left + margin, r.top, r.width - 2 * margin, r.height};
}

void roundRect(DrawList& out, const PixelRect& r, float radius, Color c) {
  out.items.push_back(RoundedRectDraw{r, radius, c});
}

void ring(DrawList& out, const PixelRect& r, float outer, float inner, float fill, Color c) {
  out.items.push_back(RingDraw{r.left + r.width / 2, r.top + r.height / 2, outer, inner, fill, c});
}

// The drawn parts of an icon: contrast checks hold them to what lies under them.
void markRect(DrawList& out, const PixelRect& r, float radius, Color c) {
  out.items.push_back(RoundedRectDraw{r, radius, c, true});
}

void markRing(DrawList& out, float cx, float cy, float outer, float inner, float fill, Color c) {
  out.items.push_back(RingDraw{cx, cy, outer, inner, fill, c, true});
}

// How strong an icon's ink is while the thing it shows is off: fainter, still readable.
constexpr float kOffInk = 0.6f;

void softShadow(DrawList& out, const PixelRect& r, float radius, float alpha) {
  PixelRect s = r;
  s.top += std::max(1.0f, shortSide(r) * 0.05f);
  roundRect(out, s, radius, Color{0, 0, 0, 0.10f * alpha});
}

void padlock(DrawList& out, const PixelRect& r, Color c) {
  const float s = shortSide(r);
  const PixelRect body{r.left + r.width / 2 - s * 0.3f, r.top + r.height / 2 - s * 0.05f, s * 0.6f,
                       s * 0.42f};
  const PixelRect shackle{r.left + r.width / 2 - s * 0.2f, r.top + r.height / 2 - s * 0.38f,
                          s * 0.4f, s * 0.4f};
  markRing(out, shackle.left + shackle.width / 2, shackle.top + shackle.height / 2, s * 0.2f,
           s * 0.13f, 1, c);
  markRect(out, body, s * 0.08f, c);
}
}  // namespace

const Palette& lightPalette() {
  return kLight;
}
const Palette& darkPalette() {
  return kDark;
}
const Palette& palette(bool dark) {
  return dark ? kDark : kLight;
}

// The pictures the opening screens never show, each a function of its own: the page's
// program is compiled a function at a time as it first runs, so a first visit does not
// wait for the code of pictures it has yet to draw.
namespace {
[[gnu::noinline]] void linkedField(const SpritePaint& p, bool dark, DrawList& out) {
  using namespace sprite;
  const PixelRect& r = p.rect;
  // Linked fields carry a bold accent bar where the letter goes, and the one in focus a
  // frame too: both stand out from the field and the page, not by the fill's hue alone.
  const Palette& pal = palette(dark);
  Color t = p.tint;
  if (p.sprite == kFieldMarked)
    t = Color{pal.fieldSelect.r, pal.fieldSelect.g, pal.fieldSelect.b, t.a};
  const PixelRect f = p.sprite == kFieldMarked ? r : fieldPicture(r);
  const float fs = shortSide(f);
  // The accent, unless an authored tint leaves it too faint on the fill: then the ink
  // that stands out from it.
  const Color under = composite(t, pal.background);
  Color mark = pal.accent;
  for (const Color c : {pal.accent, lightPalette().ink, darkPalette().ink}) {
    if (contrastRatio(c, under) > contrastRatio(mark, under) && contrastRatio(mark, under) < 3) {
      mark = c;
    }
  }
  mark.a = t.a;
  PixelRect fill = f;
  if (p.sprite == kFieldFocus) {
    const float w = std::max(2.0f, fs * 0.12f);
    markRect(out, f, fs * 0.22f, mark);
    fill = {f.left + w, f.top + w, f.width - 2 * w, f.height - 2 * w};
  }
  roundRect(out, fill, shortSide(fill) * 0.22f, t);
  const float h = std::max(2.5f, fs * 0.12f);
  markRect(out,
           {f.left + f.width * 0.2f, f.top + f.height - h - std::max(2.0f, fs * 0.1f),
            f.width * 0.6f, h},
           h / 2, mark);
}

[[gnu::noinline]] void verdict(const SpritePaint& p, bool dark, DrawList& out) {
  using namespace sprite;
  const PixelRect& r = p.rect;
  const float s = shortSide(r);
  const Color t = p.tint;
  // A verdict sits at a field's corner, half on the field and half off: a small chip of
  // the card colour under it keeps its mark on one known colour.
  const float cx = r.left + r.width / 2;
  const float cy = r.top + r.height / 2;
  Color chip = palette(dark).surface;
  chip.a *= t.a;
  out.items.push_back(RingDraw{cx, cy, s * 0.8f, 0, 1, chip});
  if (p.sprite == puzzle::kRevealRightSprite) {
    markRing(out, cx, cy, s / 2, s * 0.28f, 1, t);
  } else {
    markRect(out, {r.left, r.top + r.height * 0.35f, r.width, r.height * 0.3f}, 1, t);
  }
}

[[gnu::noinline]] void levelButton(const SpritePaint& p, bool dark, DrawList& out) {
  using namespace sprite;
  const PixelRect& r = p.rect;
  const float s = shortSide(r);
  const Color t = p.tint;
  // Level buttons carry their own colours (the list tints them white): done is filled,
  // next is an open ring with a soft middle, closed is a faint ring.
  const Palette& pal = palette(dark);
  // Done and next are state marks: they stand out from the page.
  const float cx = r.left + r.width / 2;
  const float cy = r.top + r.height / 2;
  if (p.sprite == kLevelDone) {
    markRing(out, cx, cy, s / 2, 0, 1, pal.accent * t);
  } else if (p.sprite == kLevelNext) {
    ring(out, r, s / 2, 0, 1, pal.accentSoft * t);
    markRing(out, cx, cy, s / 2, s / 2 * 0.84f, 1, pal.accent * t);
  } else {
    // Closed: a quiet disc with a small padlock under its number.
    ring(out, r, s / 2, 0, 1, pal.surface * t);
    ring(out, r, s / 2, s / 2 * 0.92f, 1, pal.surfaceRaised * t);
    const float l = s * 0.2f;
    padlock(out, {r.left + r.width / 2 - l / 2, r.top + r.height * 0.7f, l, l},
            Color{pal.inkSoft.r, pal.inkSoft.g, pal.inkSoft.b, t.a});
  }
}

[[gnu::noinline]] void soundIcon(const SpritePaint& p, bool dark, DrawList& out) {
  using namespace sprite;
  const PixelRect& r = p.rect;
  const float s = shortSide(r);
  const Color t = p.tint;
  // A round button with a note on it; the note is faint while the sound is off.
  ring(out, r, s / 2, 0, 1, t);
  const Color full = palette(dark).ink;
  Color ink = full;
  if (p.sprite == kSoundOff) ink.a *= kOffInk;
  const float cx = r.left + r.width / 2;
  const float cy = r.top + r.height / 2;
  markRing(out, cx - s * 0.08f, cy + s * 0.14f, s * 0.11f, 0, 1, ink);
  markRect(out, {cx + s * 0.01f, cy - s * 0.24f, s * 0.055f, s * 0.4f}, 1, ink);
  markRect(out, {cx + s * 0.01f, cy - s * 0.24f, s * 0.18f, s * 0.07f}, 1, ink);
  if (p.sprite == kSoundOff) {
    markRect(out, {cx - s * 0.28f, cy - s * 0.03f, s * 0.56f, s * 0.06f}, 1,
             Color{full.r, full.g, full.b, t.a});
  }
}

[[gnu::noinline]] void fxIcon(const SpritePaint& p, bool dark, DrawList& out) {
  using namespace sprite;
  const PixelRect& r = p.rect;
  const float s = shortSide(r);
  const Color t = p.tint;
  // A round button with a small speaker and its sound waves; faint and barred when off.
  ring(out, r, s / 2, 0, 1, t);
  const Color full = palette(dark).ink;
  Color ink = full;
  if (p.sprite == kFxOff) ink.a *= kOffInk;
  const float cx = r.left + r.width / 2;
  const float cy = r.top + r.height / 2;
  markRect(out, {cx - s * 0.22f, cy - s * 0.1f, s * 0.14f, s * 0.2f}, 1, ink);
  markRect(out, {cx - s * 0.1f, cy - s * 0.17f, s * 0.07f, s * 0.34f}, 1, ink);
  if (p.sprite == kFxOn) {
    // Right halves of two rings: a ring's fill runs clockwise from the top.
    markRing(out, cx - s * 0.02f, cy, s * 0.16f, s * 0.11f, 0.5f, ink);
    markRing(out, cx - s * 0.02f, cy, s * 0.27f, s * 0.22f, 0.5f, ink);
  } else {
    markRect(out, {cx + s * 0.04f, cy - s * 0.03f, s * 0.22f, s * 0.06f}, 1, full);
  }
}

[[gnu::noinline]] void vibrateIcon(const SpritePaint& p, bool dark, DrawList& out) {
  using namespace sprite;
  const PixelRect& r = p.rect;
  const float s = shortSide(r);
  const Color t = p.tint;
  // A round button with a small phone between two pairs of shake marks.
  ring(out, r, s / 2, 0, 1, t);
  const Color ink = palette(dark).ink;
  const float cx = r.left + r.width / 2;
  const float cy = r.top + r.height / 2;
  const PixelRect phone{cx - s * 0.12f, cy - s * 0.22f, s * 0.24f, s * 0.44f};
  markRect(out, phone, s * 0.05f, ink);
  roundRect(out,
            {phone.left + s * 0.04f, phone.top + s * 0.05f, phone.width - s * 0.08f,
             phone.height - s * 0.14f},
            s * 0.02f, t);
  for (const float side : {-1.0f, 1.0f}) {
    for (const float step : {0.2f, 0.28f}) {
      const float h = step < 0.25f ? s * 0.22f : s * 0.14f;
      markRect(out, {cx + side * s * step - s * 0.02f, cy - h / 2, s * 0.04f, h}, 1, ink);
    }
  }
}

[[gnu::noinline]] void wheelButton(const SpritePaint& p, bool dark, DrawList& out) {
  using namespace sprite;
  const PixelRect& r = p.rect;
  const float s = shortSide(r);
  const Color t = p.tint;
  // Segment buttons: a quiet disc with a small lock, the warm disc of the segment in
  // progress, and the full accent of a completed one.
  const Palette& pal = palette(dark);
  softShadow(out, r, s / 2, t.a);
  if (p.sprite == kWheelLocked) {
    ring(out, r, s / 2, 0, 1, pal.surface * t);
    ring(out, r, s / 2, s / 2 * 0.94f, 1,
         Color{pal.inkSoft.r, pal.inkSoft.g, pal.inkSoft.b, 0.35f * t.a});
    const float l = s * 0.2f;
    padlock(out, {r.left + r.width / 2 - l / 2, r.top + r.height * 0.68f, l, l},
            Color{pal.inkSoft.r, pal.inkSoft.g, pal.inkSoft.b, t.a});
  } else if (p.sprite == kWheelOpen) {
    ring(out, r, s / 2, 0, 1, pal.accentSoft * t);
    ring(out, r, s / 2, s / 2 * 0.9f, 1, pal.accent * t);
  } else {
    ring(out, r, s / 2, 0, 1, pal.accent * t);
    ring(out, r, s * 0.4f, s * 0.38f, 1, Color{1, 1, 1, 0.4f * t.a});
  }
}

[[gnu::noinline]] void chapterCircle(const SpritePaint& p, bool dark, DrawList& out) {
  using namespace sprite;
  const PixelRect& r = p.rect;
  const float s = shortSide(r);
  const Color t = p.tint;
  // The chapter's colour, softened into the page; a locked chapter's dark tint turns
  // into a quiet grey disc.
  const Palette& pal = palette(dark);
  const bool locked = t.r + t.g + t.b < 1.0f;
  // White is the first chapters' colour: the page's own warm accent.
  const bool white = t.r > 0.99f && t.g > 0.99f && t.b > 0.99f;
  const Color own = white ? (dark ? pal.accent : pal.accentSoft) : t;
  const Color fill = locked ? mix(pal.inkSoft, pal.background, dark ? 0.7f : 0.55f)
                            : mix(own, dark ? pal.surface : pal.background, dark ? 0.5f : 0.5f);
  const Color edge = locked ? Color{pal.inkSoft.r, pal.inkSoft.g, pal.inkSoft.b, 0.5f} : pal.accent;
  softShadow(out, r, s / 2, t.a);
  ring(out, r, s / 2, 0, 1, Color{fill.r, fill.g, fill.b, t.a});
  ring(out, r, s / 2, s / 2 * 0.95f, 1, edge);
  ring(out, r, s * 0.36f, s * 0.345f, 1, Color{edge.r, edge.g, edge.b, edge.a * 0.45f});
}
}  // namespace

Color Theme::clearColor() const {
  return palette(isDark()).background;
}

void Theme::paintSprite(const SpritePaint& p, DrawList& out) const {
  using namespace sprite;
  const bool dark = isDark();
  const PixelRect& r = p.rect;
  const float s = shortSide(r);
  const Color t = p.tint;
  // Emblems carry their own colours; the tint's alpha fades them with their object.
  if (paintEmblem(p.sprite, r, palette(isDark()), t.a, out)) return;
  if (p.fill == FillMethod::Radial) {
    // Meters and rings: a faint full track under the filled arc.
    const bool asRing = p.sprite == kRing;
    const float outer = s / 2;
    const float inner = asRing ? outer * 0.78f : 0;
    ring(out, r, outer, inner, 1, Color{t.r, t.g, t.b, t.a * 0.18f});
    // The filled part tells how far: it must stand out from its track.
    if (p.fillAmount > 0) {
      markRing(out, r.left + r.width / 2, r.top + r.height / 2, outer, inner, p.fillAmount, t);
    }
    return;
  }
  if (p.fill == FillMethod::Horizontal || p.fill == FillMethod::Vertical) {
    roundRect(out, r, s / 2, Color{t.r, t.g, t.b, t.a * 0.18f});
    PixelRect f = r;
    if (p.fill == FillMethod::Horizontal) f.width *= p.fillAmount;
    if (p.fill == FillMethod::Vertical) {
      f.top += f.height * (1 - p.fillAmount);
      f.height *= p.fillAmount;
    }
    if (p.fillAmount > 0) markRect(out, f, std::min(s / 2, shortSide(f) / 2), t);
    return;
  }
  if (p.sprite == kField) {
    const PixelRect f = fieldPicture(r);
    const float fs = shortSide(f);
    roundRect(out, f, fs * 0.22f, t);
    // A thin underline marks where the letter goes.
    const PixelRect line{f.left + f.width * 0.2f, f.top + f.height - std::max(2.0f, fs * 0.08f),
                         f.width * 0.6f, std::max(1.5f, fs * 0.05f)};
    roundRect(out, line, 1, darker(t, 0.78f));
  } else if (p.sprite == kFieldSelect || p.sprite == kFieldFocus || p.sprite == kFieldMarked) {
    linkedField(p, dark, out);
  } else if (p.sprite == puzzle::kRevealRightSprite || p.sprite == puzzle::kRevealWrongSprite) {
    verdict(p, dark, out);
  } else if (p.sprite == kFocusRingSprite) {
    // Four bars in the ink of the mode: seen on every surface, and not a colour alone.
    const Color c = palette(isDark()).ink;
    const float w = 3;
    markRect(out, {r.left, r.top, r.width, w}, 1, c);
    markRect(out, {r.left, r.top + r.height - w, r.width, w}, 1, c);
    markRect(out, {r.left, r.top, w, r.height}, 1, c);
    markRect(out, {r.left + r.width - w, r.top, w, r.height}, 1, c);
  } else if (p.sprite == kFieldLocked) {
    const PixelRect f = fieldPicture(r);
    roundRect(out, f, shortSide(f) * 0.22f, Color{t.r, t.g, t.b, t.a * 0.35f});
  } else if (p.sprite == kKey) {
    softShadow(out, r, s * 0.2f, t.a);
    roundRect(out, r, s * 0.2f, t);
  } else if (p.sprite == kPillOn) {
    const Palette& pal = palette(isDark());
    const float w = std::max(2.0f, s * 0.06f);
    markRect(out, r, s / 2, Color{pal.accent.r, pal.accent.g, pal.accent.b, t.a});
    roundRect(out, {r.left + w, r.top + w, r.width - 2 * w, r.height - 2 * w}, s / 2 - w, t);
  } else if (p.sprite == kButton || p.sprite == kPill) {
    softShadow(out, r, s / 2, t.a);
    roundRect(out, r, p.sprite == kPill ? s / 2 : s * 0.3f, t);
  } else if (p.sprite == kPanel || p.sprite == kCard) {
    softShadow(out, r, 18, t.a);
    roundRect(out, r, p.sprite == kPanel ? 24 : 14, t);
  } else if (p.sprite == kCircle) {
    ring(out, r, s / 2, 0, 1, t);
  } else if (p.sprite == kDotOn) {
    markRing(out, r.left + r.width / 2, r.top + r.height / 2, s / 2, 0, 1, t);
  } else if (p.sprite == kDotOff) {
    markRing(out, r.left + r.width / 2, r.top + r.height / 2, s / 2 * 0.8f, s / 2 * 0.45f, 1, t);
  } else if (p.sprite == kCoin) {
    markRing(out, r.left + r.width / 2, r.top + r.height / 2, s / 2, 0, 1, t);
    ring(out, r, s * 0.34f, s * 0.26f, 1, darker(t, 0.8f));
  } else if (p.sprite == kRing) {
    ring(out, r, s / 2, s / 2 * 0.78f, 1, t);
  } else if (p.sprite == kLock) {
    padlock(out, r, t);
  } else if (p.sprite == kLevelNext || p.sprite == kLevelDone || p.sprite == kLevelClosed) {
    levelButton(p, dark, out);
  } else if (p.sprite == kBackdrop) {
    roundRect(out, r, 0, t);
  } else if (p.sprite == kBackdropDark) {
    // The night backdrop has its own colour; the tint only fades it.
    Color c = darkPalette().background;
    c.a *= t.a;
    roundRect(out, r, 0, c);
  } else if (p.sprite == kShade) {
    roundRect(out, r, 0, Color{0, 0, 0, 0.45f * t.a});
  } else if (p.sprite == kSoundOn || p.sprite == kSoundOff) {
    soundIcon(p, dark, out);
  } else if (p.sprite == kFxOn || p.sprite == kFxOff) {
    fxIcon(p, dark, out);
  } else if (p.sprite == kVibrate) {
    vibrateIcon(p, dark, out);
  } else if (p.sprite == kOutline) {
    // A rounded outline: the tint's edge around the page colour.
    const float rad = s * 0.3f;
    roundRect(out, r, rad, t);
    const float w = std::max(1.5f, s * 0.06f);
    Color page = palette(isDark()).background;
    page.a *= t.a;
    roundRect(out, {r.left + w, r.top + w, r.width - 2 * w, r.height - 2 * w}, rad - w, page);
  } else if (p.sprite == kBulb) {
    // A round glass over a small base: the hint count's mark.
    const float cx = r.left + r.width / 2;
    const float cy = r.top + r.height / 2;
    markRing(out, cx, cy - s * 0.1f, s * 0.36f, 0, 1, t);
    roundRect(out, {cx - s * 0.15f, cy + s * 0.24f, s * 0.3f, s * 0.22f}, s * 0.05f,
              darker(t, 0.8f));
  } else if (p.sprite == kWheelLocked || p.sprite == kWheelOpen || p.sprite == kWheelDone) {
    wheelButton(p, dark, out);
  } else if (p.sprite == kChapterCircle) {
    chapterCircle(p, dark, out);
  } else if (p.sprite == kStar) {
    markRing(out, r.left + r.width / 2, r.top + r.height / 2, s / 2, 0, 1, t);
    ring(out, r, s * 0.3f, 0, 1, Color{1, 1, 1, 0.5f * t.a});
  } else {
    Style::paintSprite(p, out);
  }
}

std::optional<Tween> Theme::tween(std::string_view trigger) const {
  if (trigger == "selected") return Tween{0.18f, 1, 1.12f, 1, 1, {}, {}, true, false};
  if (trigger == "blink") return Tween{0.5f, 1, 1.25f, 1, 1, {}, {}, true, false};
  if (trigger == "imNext") return Tween{1.6f, 1, 1.08f, 1, 1, {}, {}, true, true};
  if (trigger == "pressed" || trigger == "press")
    return Tween{0.12f, 1, 0.9f, 1, 1, {}, {}, true, false};
  // The keyboard's rows move each their own way: the top row dips, the middle row
  // presses in, the bottom row lifts.
  if (trigger == "pressedKey") return Tween{0.14f, 1, 0.92f, 1, 1, {}, {0, -5}, true, false};
  if (trigger == "midPressed") return Tween{0.14f, 1, 0.86f, 1, 1, {}, {}, true, false};
  if (trigger == "lowPressed") return Tween{0.14f, 1, 0.92f, 1, 1, {}, {0, 5}, true, false};
  if (trigger == "trans") return Tween{0.5f, 1, 1.15f, 1, 0.4f, {}, {}, true, false};
  if (trigger == "open" || trigger == "show")
    return Tween{0.25f, 0.9f, 1, 0, 1, {}, {}, false, false};
  if (trigger == "close" || trigger == "hide")
    return Tween{0.2f, 1, 0.9f, 1, 0, {}, {}, false, false};
  // The chapter wheel: buttons grow in and shrink away, the segment in progress glows.
  if (trigger == "openButton") return Tween{0.22f, 0.6f, 1, 0, 1, {}, {}, false, false};
  if (trigger == "closeButton") return Tween{0.18f, 1, 0.6f, 1, 0, {}, {}, false, false};
  if (trigger == "ringWaiting") return Tween{1.8f, 1, 1.04f, 1, 1, {}, {}, true, true};
  if (trigger == "markerGlow") return Tween{1.8f, 1, 1.08f, 1, 0.35f, {}, {}, true, true};
  if (trigger == "shake") return Tween{0.3f, 1, 1, 1, 1, {-6, 0}, {6, 0}, true, false};
  return std::nullopt;
}

}  // namespace lq::screens
