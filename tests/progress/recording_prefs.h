#pragma once
#include <string>
#include <vector>

#include "platform/memory_prefs.h"

namespace lq::testing {

// One write as the store saw it; a delete-all is recorded with the key "<delete all>".
struct Write {
  std::string key;
  PrefValue value;
  friend bool operator==(const Write&, const Write&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Write& w) {
  os << w.key << " = ";
  std::visit([&](const auto& v) { os << v; }, w.value);
  return os;
}

// A memory store that remembers the order of its writes.
class RecordingPrefs : public MemoryPrefs {
 public:
  void setInt(std::string_view key, std::int32_t value) override {
    writes.push_back({std::string(key), value});
    MemoryPrefs::setInt(key, value);
  }
  void setFloat(std::string_view key, float value) override {
    writes.push_back({std::string(key), value});
    MemoryPrefs::setFloat(key, value);
  }
  void setText(std::string_view key, std::string_view value) override {
    writes.push_back({std::string(key), std::string(value)});
    MemoryPrefs::setText(key, value);
  }
  void deleteAll() override {
    writes.push_back({"<delete all>", std::int32_t{0}});
    MemoryPrefs::deleteAll();
  }

  std::vector<Write> writes;
};

}  // namespace lq::testing
