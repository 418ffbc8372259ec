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
    if (!c.savesKey.empty()) {
      EXPECT_EQ(c.savesKey, std::string(c.key) + "Saves");
    }
    for (auto key : {c.levelKey, c.lockKey, c.savesKey}) {
      if (key.empty()) continue;
      const auto* info = keys::findKey(key);
      ASSERT_NE(info, nullptr) << key << " is missing from the catalogue";
      EXPECT_EQ(info->kind, PrefKind::Text);
    }
    EXPECT_EQ(&chapter(c.id), &c) << "the table's order must follow ChapterId";
    EXPECT_EQ(findChapter(c.key), &c);
  }
  EXPECT_EQ(findChapter("Mind"), nullptr) << "chapter keys are case-sensitive";
}

TEST(ChapterTableTest, LengthsAndBookmarkChapters) {
  struct Expect {
    ChapterId id;
    int length;
    bool saves;
  };
  for (auto e : {Expect{ChapterId::Begin, 6, false}, Expect{ChapterId::Rise, 12, false},
                 Expect{ChapterId::Dawn, 18, true}, Expect{ChapterId::Mind, 50, true},
                 Expect{ChapterId::Signs, 50, true}, Expect{ChapterId::Iqra, 100, false},
                 Expect{ChapterId::Memento, 50, false}, Expect{ChapterId::World, 100, false},
                 Expect{ChapterId::Beyond, 50, false}}) {
    EXPECT_EQ(chapter(e.id).length, e.length) << chapter(e.id).key;
    EXPECT_EQ(!chapter(e.id).savesKey.empty(), e.saves) << chapter(e.id).key;
  }
  int journey = 0;
  for (const Chapter& c : kChapters) {
    if (c.path == ChapterPath::Journey) journey += c.length;
  }
  EXPECT_EQ(journey, 250);
}

TEST(KeyCatalogueTest, EveryKeyOnceWithItsKind) {
  std::set<std::string_view> seen;
  for (const auto& k : keys::kCatalogue) {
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
