#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lq {

// One stored value: a 32-bit signed integer, a 32-bit float or a UTF-8 text.
using PrefValue = std::variant<std::int32_t, float, std::string>;

enum class PrefKind { Int, Float, Text };

// Whether what is written reaches permanent storage.
enum class SaveHealth {
  Saving,      // it does (or nothing has failed so far)
  DiskFull,    // the last try failed for want of space
  CannotSave,  // the last try failed for another reason (a read-only folder, say)
};
PrefKind kindOf(const PrefValue& v);
std::string_view kindName(PrefKind k);

struct PrefEntry {
  std::string key;
  PrefValue value;
};

// The persistent key-value store all progress lives in.
//
// A key holds one value of one kind. Reading a key as another kind than it holds yields
// the reader's default, exactly as if the key were missing; the game never does this, so
// it is never worth an error. Writes are visible to the next read at once.
class Prefs {
 public:
  virtual ~Prefs() = default;

  virtual std::int32_t getInt(std::string_view key, std::int32_t def = 0) const = 0;
  virtual float getFloat(std::string_view key, float def = 0.0f) const = 0;
  virtual std::string getText(std::string_view key, std::string_view def = {}) const = 0;

  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void setText(std::string_view key, std::string_view value) = 0;

  // The raw entry, for tools that list and export the store.
  virtual std::optional<PrefValue> find(std::string_view key) const = 0;
  // Every entry, sorted by key.
  virtual std::vector<PrefEntry> entries() const = 0;

  bool has(std::string_view key) const { return find(key).has_value(); }
  void set(std::string_view key, const PrefValue& value);

  // Stored values reach permanent storage before this returns.
  virtual void persistNow() = 0;
  // Every key is removed.
  virtual void deleteAll() = 0;
  // Called by the frame loop once per frame, after everything else: durable stores
  // commit the frame's writes together here.
  virtual void endFrame() {}
  // How the latest try to save went; a store that never fails always says Saving.
  virtual SaveHealth saveHealth() const { return SaveHealth::Saving; }
};

}  // namespace lq
