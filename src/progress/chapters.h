#pragma once
#include <array>
#include <span>
#include <string_view>

#include "progress/pref_keys.h"

namespace lq {

enum class ChapterId {
  Begin,
  Rise,
  Dawn,
  Mind,
  Resolve,
  Spirit,
  Bonds,
  Signs,
  Iqra,
  Memento,
  World,
  Stranger,
  Beyond,
};

enum class ChapterPath { Dawn, Journey, Deen };

// One chapter and the keys its saved values live under.
struct Chapter {
  ChapterId id;
  std::string_view key;  // "mind"
  int length;            // number of levels
  ChapterPath path;
  std::string_view levelKey;  // completion string
  std::string_view lockKey;
  std::string_view savesKey;  // bookmark string
  std::string_view boardKey;  // the kept unsolved board
};

// The dawn path is three chapters of quotes of their own: begin, rise and dawn.
inline constexpr std::array<Chapter, 13> kChapters = {{
    {ChapterId::Begin, "begin", 6, ChapterPath::Dawn, keys::kBeginLevel, keys::kBeginLock,
     keys::kBeginSaves, keys::kBeginBoard},
    {ChapterId::Rise, "rise", 12, ChapterPath::Dawn, keys::kRiseLevel, keys::kRiseLock,
     keys::kRiseSaves, keys::kRiseBoard},
    {ChapterId::Dawn, "dawn", 18, ChapterPath::Dawn, keys::kDawnLevel, keys::kDawnLock,
     keys::kDawnSaves, keys::kDawnBoard},
    {ChapterId::Mind, "mind", 50, ChapterPath::Journey, keys::kMindLevel, keys::kMindLock,
     keys::kMindSaves, keys::kMindBoard},
    {ChapterId::Resolve, "resolve", 50, ChapterPath::Journey, keys::kResolveLevel,
     keys::kResolveLock, keys::kResolveSaves, keys::kResolveBoard},
    {ChapterId::Spirit, "spirit", 50, ChapterPath::Journey, keys::kSpiritLevel, keys::kSpiritLock,
     keys::kSpiritSaves, keys::kSpiritBoard},
    {ChapterId::Bonds, "bonds", 50, ChapterPath::Journey, keys::kBondsLevel, keys::kBondsLock,
     keys::kBondsSaves, keys::kBondsBoard},
    {ChapterId::Signs, "signs", 50, ChapterPath::Journey, keys::kSignsLevel, keys::kSignsLock,
     keys::kSignsSaves, keys::kSignsBoard},
    {ChapterId::Iqra, "iqra", 100, ChapterPath::Deen, keys::kIqraLevel, keys::kIqraLock,
     keys::kIqraSaves, keys::kIqraBoard},
    {ChapterId::Memento, "memento", 50, ChapterPath::Deen, keys::kMementoLevel, keys::kMementoLock,
     keys::kMementoSaves, keys::kMementoBoard},
    {ChapterId::World, "world", 100, ChapterPath::Deen, keys::kWorldLevel, keys::kWorldLock,
     keys::kWorldSaves, keys::kWorldBoard},
    {ChapterId::Stranger, "stranger", 50, ChapterPath::Deen, keys::kStrangerLevel,
     keys::kStrangerLock, keys::kStrangerSaves, keys::kStrangerBoard},
    {ChapterId::Beyond, "beyond", 50, ChapterPath::Deen, keys::kBeyondLevel, keys::kBeyondLock,
     keys::kBeyondSaves, keys::kBeyondBoard},
}};

// The quotes of one path's chapters together (the dawn path: begin, rise and dawn, 36).
constexpr int pathLength(ChapterPath path) {
  int n = 0;
  for (const Chapter& c : kChapters) {
    if (c.path == path) n += c.length;
  }
  return n;
}

const Chapter& chapter(ChapterId id);
// The chapter with this key ("mind"), or nullptr.
const Chapter* findChapter(std::string_view key);

}  // namespace lq
