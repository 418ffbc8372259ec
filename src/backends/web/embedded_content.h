#pragma once
#include <span>

#include "content/content_folder.h"

namespace lq::web {

// The chapter files of assets/content, built into the program (the page fetches no loose
// files). They passed the content check when the build embedded them.
std::span<const content::ChapterText> embeddedChapters();

}  // namespace lq::web
