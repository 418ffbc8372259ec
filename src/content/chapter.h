#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"

namespace lq::content {

// One level as authored in a chapter file. The names follow the level list's columns; the
// list keeps them as parallel arrays (see LevelColumns), the file keeps one object per level
// so that a quote sits next to its source.
struct Level {
  std::string quote;  // column "quotes"
  std::string author;
  std::string source;  // work and verse, so anyone can look the quote up; never shown in play
  std::string intro;
  std::string difficulty;  // "easy", "medium", "hard" or "expert"
  std::int32_t redactNum = 0;
  bool disableApparentKeys = false;
  std::int32_t noOfFurtherKeysToDisable = 0;
  std::int32_t rewards = 0;  // coins paid at the solve

  friend bool operator==(const Level&, const Level&) = default;
};

struct Chapter {
  std::string theme;  // chapter key, "mind"
  std::vector<Level> levels;
  // The book's language, set by whoever loads the book (a chapter file does not say it).
  Language language = Language::English;

  friend bool operator==(const Chapter&, const Chapter&) = default;
};

// The per-level columns exactly as a chapter's level list holds them: parallel arrays indexed
// by the level's 0-based index.
struct LevelColumns {
  std::vector<std::string> quotes;
  std::vector<std::string> author;
  std::vector<std::string> intro;
  std::vector<std::string> difficulty;
  std::vector<std::int32_t> redactNum;
  std::vector<bool> disableApparentKeys;
  std::vector<std::int32_t> noOfFurtherKeysToDisable;
  std::vector<std::int32_t> rewards;
};

LevelColumns columnsOf(const Chapter& chapter);

// Every chapter file of a content folder, in the order they were loaded.
struct Content {
  std::vector<Chapter> chapters;

  // The chapter with this theme, or nullptr.
  const Chapter* find(std::string_view theme) const;
  std::size_t levelCount() const;
};

}  // namespace lq::content
