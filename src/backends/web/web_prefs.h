#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/memory_prefs.h"

namespace lq::web {

// The browser's key-value storage as the store sees it (localStorage in the page, a map
// in tests).
class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  virtual std::optional<std::string> read(std::string_view key) const = 0;
  // Empty when written, else why not (a full quota, storage switched off).
  virtual std::string write(std::string_view key, std::string_view value) = 0;
  // Copies an item as it is stored (no decoding on the way); empty when copied.
  virtual std::string copy(std::string_view from, std::string_view to) {
    const std::optional<std::string> text = read(from);
    if (!text) return "nothing to copy";
    return write(to, *text);
  }
};

// What the player is told about the store on the page.
enum class StoreNotice {
  KeptAside,     // saved progress could not be read; it is kept under a damaged item
  NewerVersion,  // the store is of a later format: left as it is, nothing is saved
};

// The item the whole store lives in, and the prefix of the items that keep what could
// not be read back ("lumenquill.prefs.damaged.1", ".2", ...).
inline constexpr std::string_view kStoreItem = "lumenquill.prefs";
inline constexpr std::string_view kDamagedItemPrefix = "lumenquill.prefs.damaged.";

// The store of the web build: every value in memory, and each frame that changed any of
// them written to storage whole, in one write, so a closed tab never leaves half a frame
// behind. What cannot be read back at start is kept aside under a damaged item and
// logged, never thrown away; the game then goes on with the rest (or from defaults).
// A failed write is logged and tried again at the next frame's end. A store of a later
// format version is read by nobody here and never written over: the game then plays
// from defaults and saves nothing.
class WebPrefs : public Prefs {
 public:
  WebPrefs(KeyValueStorage& storage, Log& log);

  std::int32_t getInt(std::string_view key, std::int32_t def = 0) const override {
    return values_.getInt(key, def);
  }
  float getFloat(std::string_view key, float def = 0.0f) const override {
    return values_.getFloat(key, def);
  }
  std::string getText(std::string_view key, std::string_view def = {}) const override {
    return values_.getText(key, def);
  }
  void setInt(std::string_view key, std::int32_t value) override;
  void setFloat(std::string_view key, float value) override;
  void setText(std::string_view key, std::string_view value) override;
  std::optional<PrefValue> find(std::string_view key) const override { return values_.find(key); }
  std::vector<PrefEntry> entries() const override { return values_.entries(); }

  void persistNow() override { commit(); }
  void deleteAll() override;
  void endFrame() override {
    if (!held_) commit();
  }
  // While held, the ends of frames write nothing; letting go writes what they changed.
  // The page holds each frame's writes until the task after the frame, so they are
  // encoded and stored once the frame is drawn.
  void holdWrites(bool held) {
    held_ = held;
    if (!held) commit();
  }

  // Changes not yet in storage (a write failed, or the frame has not ended).
  bool pending() const { return dirty_; }
  // True when the stored progress is left alone (a later format version).
  bool readOnly() const { return readOnly_; }
  // What the player should be told since the last call.
  std::vector<StoreNotice> takeNotices() { return std::exchange(notices_, {}); }

 private:
  void load();
  // Writes aside_ to the first free damaged item; false when that failed.
  bool keepAside();
  void commit();

  KeyValueStorage& storage_;
  Log& log_;
  MemoryPrefs values_;
  bool dirty_ = false;
  bool failing_ = false;  // the last write failed (said once until one succeeds)
  bool readOnly_ = false;
  bool held_ = false;                 // holdWrites(true): the frames' ends write nothing
  std::optional<std::string> aside_;  // unreadable entries not yet kept aside
  bool asideWhole_ = false;           // the whole stored item is to be kept aside, as it is
  std::vector<StoreNotice> notices_;
};

}  // namespace lq::web
