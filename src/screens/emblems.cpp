#include "screens/emblems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace lq::screens {

namespace {

constexpr std::string_view kPrefix = "emblem:";

constexpr std::array<std::string_view, 13> kChapters = {
    "begin", "rise", "dawn",    "mind",  "resolve",  "spirit", "bonds",
    "signs", "iqra", "memento", "world", "stranger", "beyond"};

struct Inks {
  Color ground;  // the emblem's disc
  Color ink;     // the drawing
};

Inks inksFor(EmblemState state, const Palette& p) {
  switch (state) {
    case EmblemState::Locked:
      return {p.surfaceRaised, p.inkSoft};
    case EmblemState::Open:
      return {p.accentSoft, p.accent};
    case EmblemState::Complete:
      return {p.accent, p.surface};
  }
  return {p.accentSoft, p.accent};
}

Color faded(Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

// Draws in the emblem's own square: (0, 0) its middle, 1 its half width, y down. The
// drawing's parts are marks (they must read on the disc); the cut-outs in the disc's
// colour that shape them are not.
class Pen {
 public:
  Pen(const PixelRect& r, Inks inks, float alpha, DrawList& out)
      : cx_(r.left + r.width / 2),
        cy_(r.top + r.height / 2),
        k_(std::min(r.width, r.height) / 2),
        ink_(faded(inks.ink, alpha)),
        cut_(faded(inks.ground, alpha)),
        out_(out) {}

  void disc(float x, float y, float r) { ringAt(x, y, r, 0, 1, ink_, true); }
  void ring(float x, float y, float outer, float inner, float fill = 1) {
    ringAt(x, y, outer, inner, fill, ink_, true);
  }
  void rect(float x0, float y0, float x1, float y1, float radius = 0) {
    rectAt(x0, y0, x1, y1, radius, ink_, true);
  }
  // Parts laid over a part already drawn: one shape with it, so not held apart from it.
  void joinDisc(float x, float y, float r) { ringAt(x, y, r, 0, 1, ink_, false); }
  void joinRect(float x0, float y0, float x1, float y1, float radius = 0) {
    rectAt(x0, y0, x1, y1, radius, ink_, false);
  }
  void cutDisc(float x, float y, float r) { ringAt(x, y, r, 0, 1, cut_, false); }
  void cutRect(float x0, float y0, float x1, float y1, float radius = 0) {
    rectAt(x0, y0, x1, y1, radius, cut_, false);
  }
  void groundDisc(Color c) { ringAt(0, 0, 1, 0, 1, c, false); }
  // An edge ring: a border, not part of the drawing.
  void seal(float outer, float inner) { ringAt(0, 0, outer, inner, 1, ink_, false); }

 private:
  void ringAt(float x, float y, float outer, float inner, float fill, Color c, bool mark) {
    out_.items.push_back(
        RingDraw{cx_ + x * k_, cy_ + y * k_, outer * k_, inner * k_, fill, c, mark});
  }
  void rectAt(float x0, float y0, float x1, float y1, float radius, Color c, bool mark) {
    out_.items.push_back(
        RoundedRectDraw{PixelRect{cx_ + x0 * k_, cy_ + y0 * k_, (x1 - x0) * k_, (y1 - y0) * k_},
                        radius * k_, c, mark});
  }
  float cx_, cy_, k_;
  Color ink_, cut_;
  DrawList& out_;
};

// A seed opening: the seed, its stem and two first leaves.
void begin(Pen& d) {
  d.disc(0, 0.38f, 0.22f);
  d.rect(-0.05f, -0.3f, 0.05f, 0.3f, 0.05f);
  d.disc(-0.24f, -0.32f, 0.19f);
  d.disc(0.24f, -0.44f, 0.19f);
}

// The sun above the horizon, its rays out.
void rise(Pen& d) {
  d.disc(0, 0.12f, 0.4f);
  d.cutRect(-0.6f, 0.2f, 0.6f, 0.62f);
  d.rect(-0.66f, 0.24f, 0.66f, 0.34f, 0.05f);
  d.rect(-0.05f, -0.66f, 0.05f, -0.4f, 0.05f);
  d.rect(-0.7f, 0.02f, -0.5f, 0.12f, 0.05f);
  d.rect(0.5f, 0.02f, 0.7f, 0.12f, 0.05f);
}

// Half a sun on the water's edge, the light lying on the water below it.
void dawn(Pen& d) {
  d.disc(0, 0, 0.5f);
  d.cutRect(-0.6f, 0.02f, 0.6f, 0.6f);
  d.rect(-0.66f, 0.1f, 0.66f, 0.2f, 0.05f);
  d.rect(-0.44f, 0.3f, 0.44f, 0.4f, 0.05f);
  d.rect(-0.22f, 0.5f, 0.22f, 0.6f, 0.05f);
}

// A thought spreading out: ripples round a still point.
void mind(Pen& d) {
  d.ring(0, 0, 0.7f, 0.6f);
  d.ring(0, 0, 0.44f, 0.34f);
  d.disc(0, 0, 0.16f);
}

// A pillar that stands: base, shaft and capital.
void resolve(Pen& d) {
  d.rect(-0.5f, 0.48f, 0.5f, 0.62f, 0.04f);
  d.rect(-0.38f, -0.48f, 0.38f, -0.36f, 0.04f);
  d.rect(-0.5f, -0.62f, 0.5f, -0.5f, 0.04f);
  d.rect(-0.26f, -0.34f, -0.1f, 0.46f);
  d.rect(0.1f, -0.34f, 0.26f, 0.46f);
}

// A candle's flame.
void spirit(Pen& d) {
  d.rect(-0.18f, 0.06f, 0.18f, 0.66f, 0.06f);
  d.disc(0, -0.22f, 0.22f);
  d.joinDisc(0, -0.4f, 0.14f);
  d.joinDisc(0, -0.54f, 0.07f);
  d.cutDisc(0, -0.18f, 0.08f);
}

// Two rings held together.
void bonds(Pen& d) {
  d.ring(-0.24f, 0, 0.44f, 0.32f);
  d.ring(0.24f, 0, 0.44f, 0.32f);
}

// The new moon and a star beside it.
void signs(Pen& d) {
  d.disc(-0.12f, 0.04f, 0.56f);
  d.cutDisc(0.14f, -0.1f, 0.46f);
  d.rect(0.4f, -0.62f, 0.48f, -0.2f, 0.04f);
  d.joinRect(0.23f, -0.45f, 0.65f, -0.37f, 0.04f);
}

// An open book: two pages, their lines and the spine.
void iqra(Pen& d) {
  d.rect(-0.7f, -0.42f, -0.04f, 0.46f, 0.08f);
  d.rect(0.04f, -0.42f, 0.7f, 0.46f, 0.08f);
  for (const float y : {-0.22f, -0.02f, 0.18f}) {
    d.cutRect(-0.58f, y, -0.16f, y + 0.07f, 0.03f);
    d.cutRect(0.16f, y, 0.58f, y + 0.07f, 0.03f);
  }
}

// An hourglass, its sand run half through.
void memento(Pen& d) {
  d.rect(-0.5f, -0.7f, 0.5f, -0.58f, 0.04f);
  d.rect(-0.5f, 0.58f, 0.5f, 0.7f, 0.04f);
  const float widths[] = {0.38f, 0.28f, 0.17f, 0.08f};
  for (int i = 0; i < 4; ++i) {
    const float w = widths[i];
    const float y = -0.56f + 0.14f * static_cast<float>(i);
    d.rect(-w, y, w, y + 0.12f, 0.03f);
    d.rect(-w, -y - 0.12f, w, -y, 0.03f);
  }
  d.cutRect(-0.3f, -0.5f, 0.3f, -0.34f, 0.03f);
}

// The globe with its lines.
void world(Pen& d) {
  d.ring(0, 0, 0.68f, 0.57f);
  d.ring(0, 0, 0.3f, 0.22f);
  d.rect(-0.6f, -0.04f, 0.6f, 0.04f);
  d.joinRect(-0.04f, -0.6f, 0.04f, 0.6f);
  d.joinRect(-0.5f, -0.36f, 0.5f, -0.29f);
  d.joinRect(-0.5f, 0.29f, 0.5f, 0.36f);
}

// A doorway open on the road ahead.
void stranger(Pen& d) {
  d.rect(-0.42f, -0.66f, 0.42f, 0.5f, 0.42f);
  d.joinRect(-0.42f, 0.0f, 0.42f, 0.56f);
  d.cutRect(-0.28f, -0.52f, 0.28f, 0.56f, 0.28f);
  d.cutRect(-0.28f, 0.0f, 0.28f, 0.56f);
  d.rect(-0.08f, 0.2f, 0.08f, 0.32f, 0.02f);
  d.rect(-0.15f, 0.4f, 0.15f, 0.52f, 0.02f);
  d.rect(-0.62f, 0.56f, 0.62f, 0.66f, 0.05f);
}

// Arcs of light rising over the far edge of the world.
void beyond(Pen& d) {
  // The lower halves are cut away by the disc's own colour, kept inside the disc.
  d.ring(0, 0.15f, 0.58f, 0.47f);
  d.ring(0, 0.15f, 0.4f, 0.29f);
  d.ring(0, 0.15f, 0.22f, 0.11f);
  d.cutRect(-0.66f, 0.17f, 0.66f, 0.74f);
  d.rect(-0.64f, 0.2f, 0.64f, 0.3f, 0.05f);
  d.disc(0, -0.64f, 0.08f);
}

void star(Pen& d) {
  d.rect(-0.06f, -0.5f, 0.06f, 0.5f, 0.06f);
  d.rect(-0.5f, -0.06f, 0.5f, 0.06f, 0.06f);
  d.disc(0, 0, 0.18f);
}

using Drawing = void (*)(Pen&);

Drawing drawingFor(std::string_view chapter) {
  constexpr std::array<Drawing, 13> kDrawings = {begin,  rise,     dawn,  mind, resolve,
                                                 spirit, bonds,    signs, iqra, memento,
                                                 world,  stranger, beyond};
  for (std::size_t i = 0; i < kChapters.size(); ++i)
    if (kChapters[i] == chapter) return kDrawings[i];
  return star;
}

}  // namespace

std::string emblemSprite(std::string_view chapter, EmblemState state) {
  const char* s = state == EmblemState::Locked     ? "locked"
                  : state == EmblemState::Complete ? "complete"
                                                   : "open";
  return std::string(kPrefix) + std::string(chapter) + ":" + s;
}

bool paintEmblem(std::string_view sprite, const PixelRect& rect, const Palette& palette,
                 float alpha, DrawList& out) {
  if (sprite.substr(0, kPrefix.size()) != kPrefix) return false;
  std::string_view rest = sprite.substr(kPrefix.size());
  const auto colon = rest.find(':');
  const std::string_view chapter = rest.substr(0, colon);
  const std::string_view stateName =
      colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  const EmblemState state = stateName == "locked"     ? EmblemState::Locked
                            : stateName == "complete" ? EmblemState::Complete
                                                      : EmblemState::Open;
  if (!(rect.width > 0) || !(rect.height > 0)) return true;
  const Inks inks = inksFor(state, palette);
  Pen pen(rect, inks, alpha, out);
  pen.groundDisc(faded(inks.ground, alpha));
  // A finished chapter's emblem wears a thin ring inside its edge, like a seal.
  if (state == EmblemState::Complete) pen.seal(0.94f, 0.88f);
  drawingFor(chapter)(pen);
  return true;
}

std::span<const std::string_view> emblemChapters() {
  return kChapters;
}

}  // namespace lq::screens
