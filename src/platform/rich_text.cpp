/*
 * Scans label text once, gathering characters until a marker or line break closes the span.
 */
#include "platform/rich_text.h"

namespace lq {

std::vector<std::vector<TextSpan>> parseRichText(std::string_view text, bool baseBold) {
  std::vector<std::vector<TextSpan>> lines(1);
  int depth = 0;
  std::string current;
  auto flush = [&] {
    // Takes the depth as it stands, so callers flush before changing it.
    if (!current.empty()) lines.back().push_back({current, baseBold || depth > 0});
    current.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 3, "<b>") == 0) {
      flush();
      ++depth;
      i += 3;
    } else if (text.compare(i, 4, "</b>") == 0 && depth > 0) {
      flush();
      --depth;
      i += 4;
    } else if (text[i] == '\n') {
      flush();
      // Depth carries over: "<b>a\nb</b>" gives two lines, both bold.
      lines.emplace_back();
      ++i;
    } else if (text[i] == '\r') {
      ++i;
    } else {
      current.push_back(text[i]);
      ++i;
    }
  }
  flush();
  return lines;
}

}  // namespace lq
