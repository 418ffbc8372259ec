// libFuzzer target: any bytes as a chapter file. Run with the shipped files as the corpus:
//   content_fuzz -max_total_time=60 CORPUS_DIR assets/content
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/chapter_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string_view theme : {std::string_view{}, std::string_view{"rise"}}) {
    const lq::content::ChapterLoad r = lq::content::loadChapterText(text, "fuzz.json", theme);
    // Exactly one of chapter and problems.
    if (r.ok() != r.problems.empty()) std::abort();
    for (const lq::content::Problem& p : r.problems) {
      if (p.reason.empty() || p.file != "fuzz.json") std::abort();
      (void)lq::content::describe(p);
    }
  }
  return 0;
}
