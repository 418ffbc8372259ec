#pragma once
#include <cstdint>
#include <string>

#include "platform/language.h"

namespace lq::puzzle {

// The level being played now. A chapter's level list fills it as a whole when a level is
// launched; the puzzle board reads it. It is never saved: reloading the puzzle screen
// without a new launch replays the same level.
struct staticData {
  std::string theme;  // chapter key; the completion string lives under theme + "level"
  std::string quote;  // as authored, any letter case
  std::string author;
  std::int32_t level = 0;  // counted from 1
  std::int32_t reward = 0;
  std::int32_t redactNum = 0;  // different letters to hide
  std::string Intro;
  std::int32_t coinReward = 0;
  std::int32_t noOfkeysToDis = 0;  // further (absent) letters whose keys go, at most
  bool disApparentKeys = false;
  // The book the quote comes from: its letters and keyboard are that language's.
  Language language = Language::English;

  friend bool operator==(const staticData&, const staticData&) = default;
};

}  // namespace lq::puzzle
