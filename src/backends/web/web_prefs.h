#pragma once
#include <optional>
#include <string>
#include <string_view>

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
};

// The item the whole store lives in, and the prefix of the items that keep what could
// not be read back ("lumenquill.prefs.damaged.1", ".2", ...).
inline constexpr std::string_view kStoreItem = "lumenquill.prefs";
inline constexpr std::string_view kDamagedItemPrefix = "lumenquill.prefs.damaged.";

// The store of the web build: every value in memory, and each frame that changed any of
// them written to storage whole, in one write, so a closed tab never leaves half a frame
// behind. What cannot be read back at start is kept aside under a damaged item and
// logged, never thrown away; the game then goes on with the rest (or from defaults).
// A failed write is logged and tried again at the next frame's end.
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
  void endFrame() override { commit(); }

  // Changes not yet in storage (a write failed, or the frame has not ended).
  bool pending() const { return dirty_; }

 private:
  void load();
  // Writes aside_ to the first free damaged item; false when that failed.
  bool keepAside();
  void commit();

  KeyValueStorage& storage_;
  Log& log_;
  MemoryPrefs values_;
  bool dirty_ = false;
  bool failing_ = false;              // the last write failed (said once until one succeeds)
  std::optional<std::string> aside_;  // unreadable text not yet kept aside
};

}  // namespace lq::web
