#pragma once
#include <string_view>

#include "progress/chapters.h"

// How many levels the chapter-side screens count for a chapter. Several screens were
// authored knowing only a few chapters; every other chapter counts its own length, so a
// screen authored for any chapter shows that chapter's true progress.
namespace lq::progress {

// The chapter whose completion string lives under this key ("mindlevel"), or nullptr.
const Chapter* chapterOfLevelKey(std::string_view levelKey);

// Levels of the chapter list for a chapter key ("mind"); 0 for a key that is no chapter.
int levelListLength(std::string_view theme);

// Levels the completion screen counts for a completion-string key; 0 for a key that is
// no chapter's.
int completionScreenLength(std::string_view levelKey);

}  // namespace lq::progress
