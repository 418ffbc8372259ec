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
  std::string_view savesKey;  // bookmark string; empty for chapters that keep none
};

// begin and rise are the first form of the dawn path (two chapters); dawn is the same path
// as one chapter.
inline constexpr std::array<Chapter, 13> kChapters = {{
    {ChapterId::Begin, "begin", 6, ChapterPath::Dawn, keys::kBeginLevel, keys::kBeginLock, {}},
    {ChapterId::Rise, "rise", 12, ChapterPath::Dawn, keys::kRiseLevel, keys::kRiseLock, {}},
    {ChapterId::Dawn, "dawn", 18, ChapterPath::Dawn, keys::kDawnLevel, keys::kDawnLock,
     keys::kDawnSaves},
    {ChapterId::Mind, "mind", 50, ChapterPath::Journey, keys::kMindLevel, keys::kMindLock,
     keys::kMindSaves},
    {ChapterId::Resolve, "resolve", 50, ChapterPath::Journey, keys::kResolveLevel,
     keys::kResolveLock, keys::kResolveSaves},
    {ChapterId::Spirit, "spirit", 50, ChapterPath::Journey, keys::kSpiritLevel, keys::kSpiritLock,
     keys::kSpiritSaves},
    {ChapterId::Bonds, "bonds", 50, ChapterPath::Journey, keys::kBondsLevel, keys::kBondsLock,
     keys::kBondsSaves},
    {ChapterId::Signs, "signs", 50, ChapterPath::Journey, keys::kSignsLevel, keys::kSignsLock,
     keys::kSignsSaves},
    {ChapterId::Iqra, "iqra", 100, ChapterPath::Deen, keys::kIqraLevel, keys::kIqraLock, {}},
    {ChapterId::Memento,
     "memento",
     50,
     ChapterPath::Deen,
     keys::kMementoLevel,
     keys::kMementoLock,
     {}},
    {ChapterId::World, "world", 100, ChapterPath::Deen, keys::kWorldLevel, keys::kWorldLock, {}},
    {ChapterId::Stranger,
     "stranger",
     50,
     ChapterPath::Deen,
     keys::kStrangerLevel,
     keys::kStrangerLock,
     {}},
    {ChapterId::Beyond, "beyond", 50, ChapterPath::Deen, keys::kBeyondLevel, keys::kBeyondLock, {}},
}};

const Chapter& chapter(ChapterId id);
// The chapter with this key ("mind"), or nullptr.
const Chapter* findChapter(std::string_view key);

}  // namespace lq
