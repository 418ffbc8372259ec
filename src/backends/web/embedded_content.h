#pragma once
#include <span>

#include "content/content_folder.h"

namespace lq::web {

// The chapter files of assets/content, built into the program (the page fetches no loose
// files). They passed the content check when the build embedded them.
std::span<const content::ChapterText> embeddedChapters();

// The chapter files of a language's book (assets/content/CODE for other languages than
// English), built in the same way: English is embeddedChapters().
std::span<const content::ChapterText> embeddedChapters(Language language);

// The Spanish book's files, assets/content/es.
std::span<const content::ChapterText> embeddedSpanishChapters();

}  // namespace lq::web
