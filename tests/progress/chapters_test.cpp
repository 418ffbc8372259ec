/*
 * Guards the constant tables for chapters and preference keys against typing mistakes and
 * reordering. The first tests check each chapter's keys against its base key, the catalogue and
 * both lookup functions, then the lengths; the last checks the catalogue itself for duplicates and
 * value kinds.
 */
#include "progress/chapters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "progress/pref_keys.h"

namespace lq {
namespace {

// Each chapter's keys are its chapter key followed by "level", "lock" and "Saves"; a typo
// in one of the constants would send a chapter's progress to a key nobody reads.
TEST(ChapterTableTest, KeysFollowTheChapterKey) {
  for (const Chapter& c : kChapters) {
    SCOPED_TRACE(std::string(c.key));
    EXPECT_EQ(c.levelKey, std::string(c.key) + "level");
    EXPECT_EQ(c.lockKey, std::string(c.key) + "lock");
    EXPECT_EQ(c.savesKey, std::string(c.key) + "Saves");
    for (auto key : {c.levelKey, c.lockKey, c.savesKey}) {
      const auto* info = keys::findKey(key);
      ASSERT_NE(info, nullptr) << key << " is missing from the catalogue";
      EXPECT_EQ(info->kind, PrefKind::Text);
    }
    // Compares addresses, so chapter() has to return the table's own element and not a copy.
    EXPECT_EQ(&chapter(c.id), &c) << "the table's order must follow ChapterId";
    EXPECT_EQ(findChapter(c.key), &c);
  }
  EXPECT_EQ(findChapter("Mind"), nullptr) << "chapter keys are case-sensitive";
}

TEST(ChapterTableTest, Lengths) {
  struct Expect {
    ChapterId id;
    int length;
  };
  for (auto e :
       {Expect{ChapterId::Begin, 6}, Expect{ChapterId::Rise, 12}, Expect{ChapterId::Dawn, 18},
        Expect{ChapterId::Mind, 50}, Expect{ChapterId::Signs, 50}, Expect{ChapterId::Iqra, 100},
        Expect{ChapterId::Memento, 50}, Expect{ChapterId::World, 100},
        Expect{ChapterId::Beyond, 50}}) {
    EXPECT_EQ(chapter(e.id).length, e.length) << chapter(e.id).key;
  }
  // Sums by path, so moving a chapter onto or off the Journey path also fails here, even when its
  // length is unchanged.
  int journey = 0;
  for (const Chapter& c : kChapters) {
    if (c.path == ChapterPath::Journey) journey += c.length;
  }
  EXPECT_EQ(journey, 250);
}

TEST(KeyCatalogueTest, EveryKeyOnceWithItsKind) {
  std::set<std::string_view> seen;
  for (const auto& k : keys::kCatalogue) {
    // insert reports false in second when the key is already in the set, which is how a duplicate
    // shows up.
    EXPECT_TRUE(seen.insert(k.key).second) << "twice: " << k.key;
  }
  EXPECT_EQ(keys::findKey("generalPops")->kind, PrefKind::Float);
  EXPECT_EQ(keys::findKey("dawnStage")->kind, PrefKind::Float);
  EXPECT_EQ(keys::findKey("coins")->kind, PrefKind::Int);
  EXPECT_EQ(keys::findKey("savedScene")->kind, PrefKind::Text);
  EXPECT_EQ(keys::findKey("beginLevel"), nullptr) << "keys are case-sensitive";
}

}  // namespace
}  // namespace lq
