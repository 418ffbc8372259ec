/*
 * Checks WebPrefs against an in-memory store: when changes reach storage, what survives a reload,
 * and what happens to stored text that can't be used. A typical test sets values, ends a frame and
 * builds a second WebPrefs over the same MapStorage, so what the second one finds has come through
 * the stored text. The storage and the log are declared before the prefs that use them, so they
 * outlive those prefs. Damaged stores are planted straight into the map before construction,
 * because loading happens there.
 */
#include "backends/web/web_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>

#include "backends/headless/recorders.h"
#include "backends/web/prefs_codec.h"

namespace lq::web {
namespace {

using headless::RecordingLog;

// localStorage as a map; it can be told to refuse writes, as a full quota does.
class MapStorage : public KeyValueStorage {
 public:
  // Hands back a copy, and nullopt for a missing key, so a missing item can be told from one that
  // holds no text.
  std::optional<std::string> read(std::string_view key) const override {
    auto it = items.find(std::string(key));
    if (it == items.end()) return std::nullopt;
    return it->second;
  }
  // An empty result means success; otherwise it is the reason for the refusal. A refused write
  // returns before touching the map or the counter, so the old item stays and `writes` counts
  // successes.
  std::string write(std::string_view key, std::string_view value) override {
    if (full) return "the browser's storage is full";
    ++writes;
    items[std::string(key)] = std::string(value);
    return {};
  }
  // Tests plant and inspect items here directly, which leaves `writes` alone.
  std::map<std::string, std::string> items;
  bool full = false;
  int writes = 0;
};

std::uint32_t bits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// The inverse of bits(), for a NaN whose payload a numeric_limits constant wouldn't let the test
// choose.
float ofBits(std::uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

TEST(WebPrefs, EveryValueComesBackExactly) {
  MapStorage storage;
  RecordingLog log;
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     1e-45f,  // the smallest denormal
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::infinity(),
                                     ofBits(0x7fc12345u)};  // a NaN with a payload
  {
    // The inner scope ends this WebPrefs before the second one loads, so the two never share the
    // storage at once.
    WebPrefs prefs(storage, log);
    for (std::size_t i = 0; i < floats.size(); ++i)
      prefs.setFloat("f" + std::to_string(i), floats[i]);
    prefs.setInt("min", INT32_MIN);
    prefs.setInt("max", INT32_MAX);
    prefs.setText("plain", "Be still \"and\" know\n");
    prefs.setText("accents", "Café ÿ");
    // The length is given because the text holds a NUL: seven bytes, where a plain C string would
    // end after five. The lone 0xff and 0xc3 aren't valid UTF-8 and must come back unchanged.
    prefs.setText("broken", std::string("a\xff\xc3 b\0c", 7));
    prefs.setText(std::string("key\xfe", 4), "value");
    prefs.setText("empty", "");
    prefs.endFrame();
  }
  WebPrefs again(storage, log);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    const auto v = again.find("f" + std::to_string(i));
    ASSERT_TRUE(v && std::holds_alternative<float>(*v)) << i;
    EXPECT_EQ(bits(std::get<float>(*v)), bits(floats[i])) << i;
  }
  EXPECT_EQ(again.getInt("min"), INT32_MIN);
  EXPECT_EQ(again.getInt("max"), INT32_MAX);
  EXPECT_EQ(again.getText("plain"), "Be still \"and\" know\n");
  EXPECT_EQ(again.getText("accents"), "Café ÿ");
  EXPECT_EQ(again.getText("broken"), std::string("a\xff\xc3 b\0c", 7));
  EXPECT_EQ(again.getText(std::string("key\xfe", 4)), "value");
  EXPECT_TRUE(again.has("empty"));
  EXPECT_TRUE(log.errors().empty());
  // The stored text is ASCII: nothing is re-encoded on its way through the page.
  for (unsigned char c : storage.items.at(std::string(kStoreItem))) EXPECT_LT(c, 0x80);
}

// The count goes 0, 1, 1, 2: three sets share one write, an unchanged frame adds none, and
// persistNow writes without waiting for the frame's end.
TEST(WebPrefs, AFramesWritesAreOneWriteAndAQuietFrameNone) {
  MapStorage storage;
  RecordingLog log;
  WebPrefs prefs(storage, log);
  prefs.setInt("coins", 10);
  prefs.setInt("coins", 40);
  prefs.setText("level", "1");
  EXPECT_EQ(storage.writes, 0) << "nothing before the frame ends";
  prefs.endFrame();
  EXPECT_EQ(storage.writes, 1);
  prefs.endFrame();
  EXPECT_EQ(storage.writes, 1);
  prefs.setFloat("volume", 0.5f);
  prefs.persistNow();  // the page is being hidden
  EXPECT_EQ(storage.writes, 2);
  EXPECT_FALSE(prefs.pending());
}

TEST(WebPrefs, HeldWritesWaitForTheHoldToEndAndArentLost) {
  MapStorage storage;
  RecordingLog log;
  WebPrefs prefs(storage, log);
  prefs.holdWrites(true);
  prefs.setInt("firstLoad", 1);
  prefs.endFrame();
  EXPECT_EQ(storage.writes, 0) << "a held frame's end writes nothing";
  EXPECT_TRUE(prefs.pending());
  // Releasing the hold writes by itself; no endFrame is needed.
  prefs.holdWrites(false);
  EXPECT_EQ(storage.writes, 1) << "letting go writes the held changes";
  EXPECT_FALSE(prefs.pending());
  prefs.setInt("coins", 10);
  prefs.endFrame();
  EXPECT_EQ(storage.writes, 2) << "frames write again once the hold ends";
  // Hidden while held: the page's flush still writes.
  prefs.holdWrites(true);
  // persistNow goes past the hold and clears the pending change, so the release that follows finds
  // nothing and the count stays at 3.
  prefs.setInt("coins", 20);
  prefs.persistNow();
  EXPECT_EQ(storage.writes, 3);
  prefs.holdWrites(false);
  EXPECT_EQ(storage.writes, 3) << "nothing left to write";
  WebPrefs again(storage, log);
  EXPECT_EQ(again.getInt("firstLoad"), 1);
  EXPECT_EQ(again.getInt("coins"), 20);
}

TEST(WebPrefs, UnreadableStoreIsKeptAsideAndTheGameStartsFresh) {
  for (const char* text :
       {"{\"entries\": [", "not json at all", "[1, 2]", "{\"entries\": 5}", ""}) {
    MapStorage storage;
    RecordingLog log;
    storage.items[std::string(kStoreItem)] = text;
    // Number 1 is already taken, so the new copy has to go to number 2 rather than replace the
    // earlier one.
    storage.items["lumenquill.prefs.damaged.1"] = "an older loss";
    WebPrefs prefs(storage, log);
    EXPECT_TRUE(prefs.entries().empty()) << text;
    EXPECT_EQ(storage.items.at("lumenquill.prefs.damaged.1"), "an older loss") << text;
    EXPECT_EQ(storage.items.at("lumenquill.prefs.damaged.2"), text);
    EXPECT_GE(log.errors().size(), 2u) << text;
    prefs.setInt("coins", 5);
    prefs.endFrame();
    WebPrefs again(storage, log);
    EXPECT_EQ(again.getInt("coins"), 5) << text;
  }
}

// Nine entries, two of them good. The seven refused: an int given as text, a float of -1,
// 9999999999 (past INT32_MAX, 2147483647), an entry with two values, one without a key, a bare 7,
// and bytes that aren't hex.
TEST(WebPrefs, EntriesOfTheWrongKindAreKeptAsideTheRestLoads) {
  MapStorage storage;
  RecordingLog log;
  storage.items[std::string(kStoreItem)] =
      R"({"version":1,"entries":[{"key":"coins","int":120},{"key":"gems","int":"12"},)"
      R"({"key":"vol","float":-1},{"key":"big","int":9999999999},{"key":"two","int":1,"text":"x"},)"
      R"({"int":3},7,{"key":"name","text":"Ruth"},{"key":"raw","bytes":"zz"}]})";
  WebPrefs prefs(storage, log);
  EXPECT_EQ(prefs.getInt("coins"), 120);
  EXPECT_EQ(prefs.getText("name"), "Ruth");
  EXPECT_EQ(prefs.entries().size(), 2u);
  EXPECT_EQ(log.errors().size(), 8u);  // seven entries and where they went
  // The kept item is a bare list, so it is wrapped as a store's entries to be decoded again. The
  // seven must fail once more; the wrapper's lack of a version adds no problem.
  const DecodedStore aside =
      decodeStore(R"({"entries":)" + storage.items.at("lumenquill.prefs.damaged.1") + "}");
  EXPECT_EQ(aside.problems.size(), 7u) << "every bad entry is kept as it was";
  // The next commit leaves only what could be read in the store.
  prefs.endFrame();
  EXPECT_EQ(decodeStore(storage.items.at(std::string(kStoreItem))).entries.size(), 2u);
}

TEST(WebPrefs, AFailedWriteIsSaidOnceAndTriedAgain) {
  MapStorage storage;
  RecordingLog log;
  WebPrefs prefs(storage, log);
  storage.full = true;
  prefs.setInt("coins", 70);
  // Five frames try and fail but log one error, and the change stays pending, so the later frame
  // saves it without another set.
  for (int i = 0; i < 5; ++i) prefs.endFrame();
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(prefs.pending());
  storage.full = false;
  prefs.endFrame();
  EXPECT_FALSE(prefs.pending());
  EXPECT_EQ(WebPrefs(storage, log).getInt("coins"), 70);
  EXPECT_FALSE(log.infos().empty()) << "the recovery is said";
}

// The copy must succeed before the main item is replaced. While storage refuses writes both wait;
// the first frame with room does both, in that order.
TEST(WebPrefs, UnreadableStoreIsNotOverwrittenBeforeItIsKeptAside) {
  MapStorage storage;
  RecordingLog log;
  storage.items[std::string(kStoreItem)] = "{broken";
  storage.full = true;
  WebPrefs prefs(storage, log);
  prefs.setInt("coins", 1);
  prefs.endFrame();
  EXPECT_EQ(storage.items.at(std::string(kStoreItem)), "{broken");
  storage.full = false;
  prefs.endFrame();
  EXPECT_EQ(storage.items.at("lumenquill.prefs.damaged.1"), "{broken");
  EXPECT_EQ(WebPrefs(storage, log).getInt("coins"), 1);
}

// The second text has no entries list at all, yet counts as newer rather than damaged: the version
// is judged before the shape of the rest.
TEST(WebPrefs, AStoreOfALaterVersionIsLeftAsItIsAndNothingIsSaved) {
  for (const char* text : {R"({"version":2,"entries":[{"key":"coins","int":120}]})",
                           R"({"version":7,"pages":{"coins":120}})"}) {
    MapStorage storage;
    RecordingLog log;
    storage.items[std::string(kStoreItem)] = text;
    WebPrefs prefs(storage, log);
    EXPECT_TRUE(prefs.entries().empty()) << text;
    EXPECT_TRUE(prefs.readOnly()) << text;
    // Taking the notices empties the list, so a second call returns none.
    EXPECT_EQ(prefs.takeNotices(), std::vector<StoreNotice>{StoreNotice::NewerVersion}) << text;
    EXPECT_TRUE(prefs.takeNotices().empty()) << "told once";
    prefs.setInt("coins", 5);
    prefs.endFrame();
    prefs.persistNow();
    EXPECT_EQ(storage.writes, 0) << text;
    EXPECT_EQ(storage.items.size(), 1u) << "nothing kept aside either: it is not damage";
    EXPECT_EQ(storage.items.at(std::string(kStoreItem)), text);
    EXPECT_FALSE(log.errors().empty()) << text;
  }
}

TEST(WebPrefs, WhatCannotBeReadIsKeptAsideWholeAndThePlayerIsTold) {
  // An array rather than a pointer, so sizeof gives the full length. Built from a pointer, the
  // string would stop at the leading NUL and be empty.
  static constexpr char kNulFirst[] = "\0{\"version\":1,\"entries\":[]}\xff";
  const std::string nulFirst(kNulFirst, sizeof kNulFirst - 1);
  for (const std::string& text :
       {nulFirst, std::string(R"({"version":"one","entries":[]})"),
        std::string(R"({"version":0,"entries":[{"key":"coins","int":3}]})")}) {
    MapStorage storage;
    RecordingLog log;
    storage.items[std::string(kStoreItem)] = text;
    WebPrefs prefs(storage, log);
    // Version 0 is damage, not a later version, so saving stays possible; its well-formed coins
    // entry isn't salvaged.
    EXPECT_FALSE(prefs.readOnly());
    EXPECT_TRUE(prefs.entries().empty());
    EXPECT_EQ(storage.items.at("lumenquill.prefs.damaged.1"), text) << "kept byte for byte";
    EXPECT_EQ(prefs.takeNotices(), std::vector<StoreNotice>{StoreNotice::KeptAside});
  }
}

// The refused copy at construction gives no notice; it comes after the frame in which the copy
// succeeds.
TEST(WebPrefs, ThePlayerIsToldOnlyOnceTheCopyIsKept) {
  MapStorage storage;
  RecordingLog log;
  storage.items[std::string(kStoreItem)] = "{broken";
  storage.full = true;
  WebPrefs prefs(storage, log);
  EXPECT_TRUE(prefs.takeNotices().empty());
  storage.full = false;
  prefs.setInt("coins", 1);
  prefs.endFrame();
  EXPECT_EQ(prefs.takeNotices(), std::vector<StoreNotice>{StoreNotice::KeptAside});
}

TEST(WebPrefs, DeleteAllReachesStorage) {
  MapStorage storage;
  RecordingLog log;
  WebPrefs prefs(storage, log);
  prefs.setInt("coins", 3);
  prefs.endFrame();
  // Deleting counts as a change, and the frame's end carries it to storage like a set.
  prefs.deleteAll();
  prefs.endFrame();
  EXPECT_TRUE(WebPrefs(storage, log).entries().empty());
}

}  // namespace
}  // namespace lq::web
