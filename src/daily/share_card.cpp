/*
 * Builds what a solved quote is shared as: a drawn card, a text and a file name. sharePicture lays
 * the card out from fixed positions and the caller's colours, and dayLine supplies the wording
 * that both the card and shareText use.
 */
#include "daily/share_card.h"

#include "daily/daily_play.h"
#include "daily/statistics.h"
#include "platform/rich_text.h"
#include "platform/tr.h"

namespace lq::daily {

namespace {

TextDraw text(PixelRect rect, const std::string& s, float size, Color color, bool bold,
              VAlign valign = VAlign::Middle) {
  TextDraw t;
  t.rect = rect;
  t.lines = parseRichText(s, bold);
  t.size = size;
  t.color = color;
  t.valign = valign;
  return t;
}

// Day 360 with 84 seconds gives "Day 360, solved in 1:24"; without a day it is "Solved in 1:24",
// and with neither it is empty, which callers take as no line at all.
std::string dayLine(const ShareContent& c) {
  std::string line;
  if (c.day) line = trf("Day {}", *c.day);
  if (c.seconds)
    line += line.empty() ? trf("Solved in {}", clockText(*c.seconds))
                         : trf(", solved in {}", clockText(*c.seconds));
  return line;
}

}  // namespace

SharePicture sharePicture(const ShareContent& c, const ShareLook& look) {
  SharePicture p;
  const float w = p.cardWidth, h = p.cardHeight;
  DrawList& d = p.card;
  d.clearColor = look.background;
  d.items.push_back(RoundedRectDraw{{0, 0, w, h}, 0, look.background, false});
  // The panel leaves 24 units on every side, hence the 48 taken from width and height.
  d.items.push_back(RoundedRectDraw{{24, 24, w - 48, h - 48}, 22, look.surface, false});
  d.items.push_back(RoundedRectDraw{{w / 2 - 40, 92, 80, 4}, 2, look.accent, false});
  d.items.push_back(text({40, 44, w - 80, 40}, tr("Lumenquill"), 26, look.ink, true));
  // Longer quotes in smaller letters, so the card holds every word.
  const Band band = bandOf(c.quote);
  // A quote of 40 characters is set at 28, one of 60 at 23, and one of 100 or more at 18.
  const float size = band == Band::Short ? 28 : band == Band::Medium ? 23 : 18;
  TextDraw quote = text({48, 112, w - 96, 330}, c.quote, size, look.ink, true);
  quote.face = look.face;
  d.items.push_back(std::move(quote));
  d.items.push_back(text({48, 450, w - 96, 34}, c.reference, 19, look.inkSoft, false));
  const std::string line = dayLine(c);
  if (!line.empty()) d.items.push_back(text({48, 500, w - 96, 34}, line, 19, look.accent, true));
  p.text = shareText(c);
  p.fileName = c.day ? "lumenquill-day-" + std::to_string(*c.day) + ".png" : "lumenquill-quote.png";
  return p;
}

std::string shareText(const ShareContent& c) {
  std::string head = tr("Lumenquill");
  const std::string line = dayLine(c);
  if (!line.empty()) head += ", " + (c.day ? "day" + line.substr(3) : line);
  return head + "\n" + c.quote + "\n" + c.reference;
}

}  // namespace lq::daily
