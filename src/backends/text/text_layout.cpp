/*
 * Turns a block of styled text into runs with positions. Spans are cut into words and runs of
 * spaces, wrapLine packs these into visual lines by measured width, and layoutText then joins
 * neighbours of one weight and places them from the top line down. One TextMeasure serves both
 * wrapping and placing, so its widths must be in the rect's units. Nothing is kept between calls.
 */
#include "backends/text/text_layout.h"

#include <algorithm>

#include "platform/utf8.h"

namespace lq::text {
namespace {

struct Piece {
  std::string text;
  FontWeight weight;
  bool space;
};

// Splits a line's spans into words and runs of spaces, each with its style.
std::vector<Piece> splitPieces(const std::vector<TextSpan>& spans) {
  // Pieces never join across spans, so a word that changes weight midway is two pieces and may
  // wrap between them.
  std::vector<Piece> pieces;
  for (const auto& span : spans) {
    const FontWeight weight = span.bold ? FontWeight::Bold : FontWeight::Normal;
    const std::string clean =
        utf8::isValid(span.text) ? span.text : utf8::encode(utf8::decode(span.text));
    std::size_t i = 0;
    while (i < clean.size()) {
      const bool space = clean[i] == ' ' || clean[i] == '\t';
      std::size_t j = i;
      while (j < clean.size() && (clean[j] == ' ' || clean[j] == '\t') == space) ++j;
      pieces.push_back({clean.substr(i, j - i), weight, space});
      i = j;
    }
  }
  return pieces;
}

using Line = std::vector<Piece>;

void trimTrailingSpaces(Line& line) {
  while (!line.empty() && line.back().space) line.pop_back();
}

// Breaks one word that is wider than the rect into pieces that fit (at least one
// character each, so a very narrow rect still makes progress).
std::vector<Piece> breakWord(const Piece& word, float maxWidth, const TextMeasure& measure) {
  std::vector<Piece> out;
  const std::u32string cps = utf8::decode(word.text);
  std::size_t start = 0;
  while (start < cps.size()) {
    std::size_t end = start + 1;
    // The whole prefix is measured anew each time, since character widths need not add up. At 10
    // per character and a maxWidth of 25, "abcde" gives "ab", "cd" and "e".
    while (end < cps.size() &&
           measure.width(utf8::encode(std::u32string_view(cps).substr(start, end + 1 - start)),
                         word.weight) <= maxWidth)
      ++end;
    out.push_back(
        {utf8::encode(std::u32string_view(cps).substr(start, end - start)), word.weight, false});
    start = end;
  }
  return out;
}

float pieceWidth(const Piece& p, const TextMeasure& measure) {
  return measure.width(p.text, p.weight);
}

// Adds at least one line to out, even for no pieces, so an empty authored line keeps its height.
void wrapLine(const std::vector<Piece>& pieces, float maxWidth, bool wrap,
              const TextMeasure& measure, std::vector<Line>& out) {
  Line current;
  float width = 0;
  bool hasWord = false;
  bool afterWrap = false;
  const auto flush = [&] {
    trimTrailingSpaces(current);
    out.push_back(std::move(current));
    current.clear();
    width = 0;
    hasWord = false;
    afterWrap = true;
  };
  for (const auto& piece : pieces) {
    if (!wrap) {
      current.push_back(piece);
      continue;
    }
    if (piece.space) {
      // afterWrap is still false on the first row of an authored line, so its indentation is kept.
      if (!hasWord && afterWrap) continue;  // no leading spaces after a wrap
      current.push_back(piece);
      width += pieceWidth(piece, measure);
      continue;
    }
    const float w = pieceWidth(piece, measure);
    if (width + w > maxWidth) {
      if (hasWord) {
        flush();
      } else {
        // No flush here, as that would leave a blank line above the word.
        current.clear();  // leading spaces give way to the word
        width = 0;
      }
    }
    if (w > maxWidth) {
      auto parts = breakWord(piece, maxWidth, measure);
      // The last part stays open for the words that follow: at 10 per character and a maxWidth of
      // 50, "abcdefg hi" gives "abcde" and "fg hi".
      for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
        current.push_back(std::move(parts[k]));
        flush();
      }
      width = pieceWidth(parts.back(), measure);
      current.push_back(std::move(parts.back()));
    } else {
      current.push_back(piece);
      width += w;
    }
    hasWord = true;
  }
  // This runs without wrapping too, so trailing spaces don't shift centred or right-aligned text.
  trimTrailingSpaces(current);
  out.push_back(std::move(current));
}

}  // namespace

std::vector<PlacedRun> layoutText(const TextDraw& text, const PixelRect& rect,
                                  const TextMeasure& measure) {
  const bool wrap = text.wrap && rect.width > 0;
  std::vector<Line> lines;
  for (const auto& spans : text.lines) {
    wrapLine(splitPieces(spans), rect.width, wrap, measure, lines);
  }

  const float lineHeight = measure.lineHeight();
  const float total = lineHeight * static_cast<float>(lines.size());
  float y = rect.top;
  // With a total of 60 in a height of 40, y starts 10 above the rect's top.
  if (text.valign == VAlign::Middle) y = rect.top + (rect.height - total) / 2;
  if (text.valign == VAlign::Bottom) y = rect.top + rect.height - total;

  std::vector<PlacedRun> runs;
  for (const auto& line : lines) {
    // Neighbouring pieces of one style become one run: fewer textures, and kerning
    // across word boundaries stays right.
    std::vector<PlacedRun> lineRuns;
    for (const auto& piece : line) {
      if (!lineRuns.empty() && lineRuns.back().weight == piece.weight)
        lineRuns.back().text += piece.text;
      else
        lineRuns.push_back({piece.text, piece.weight, 0, y, 0});
    }
    float lineWidth = 0;
    for (auto& run : lineRuns) {
      // Measured on the joined text, which may differ from the sum of pieces wrapLine compared.
      run.width = measure.width(run.text, run.weight);
      lineWidth += run.width;
    }
    float x = rect.left;
    if (text.halign == HAlign::Centre) x = rect.left + (rect.width - lineWidth) / 2;
    if (text.halign == HAlign::Right) x = rect.left + rect.width - lineWidth;
    for (auto& run : lineRuns) {
      run.x = x;
      x += run.width;
      if (!run.text.empty()) runs.push_back(std::move(run));
    }
    y += lineHeight;
  }
  return runs;
}

}  // namespace lq::text
