#pragma once
#include <map>

#include "platform/prefs.h"

namespace lq {

// The store held in memory only: tests, and the authoritative map of durable stores.
class MemoryPrefs : public Prefs {
 public:
  std::int32_t getInt(std::string_view key, std::int32_t def = 0) const override;
  float getFloat(std::string_view key, float def = 0.0f) const override;
  std::string getText(std::string_view key, std::string_view def = {}) const override;
  void setInt(std::string_view key, std::int32_t value) override;
  void setFloat(std::string_view key, float value) override;
  void setText(std::string_view key, std::string_view value) override;
  std::optional<PrefValue> find(std::string_view key) const override;
  std::vector<PrefEntry> entries() const override;
  void persistNow() override {}
  void deleteAll() override { values_.clear(); }

  // Number of keys held.
  std::size_t size() const { return values_.size(); }

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace lq
