/*
 * Keeps typed values in an ordered map, where each key holds one value of one type at a time. The
 * getters and setters share two helpers, one for reading by type and one for inserting or
 * replacing.
 */
#include "platform/memory_prefs.h"

namespace lq {

namespace {
template <class T, class Map>
const T* lookup(const Map& m, std::string_view key) {
  auto it = m.find(key);
  if (it == m.end()) return nullptr;
  // Gives null when the key holds another type, so a number stored with setInt and read with
  // getFloat yields the caller's default, not a conversion.
  return std::get_if<T>(&it->second);
}

template <class Map>
void store(Map& m, std::string_view key, PrefValue v) {
  // The map's transparent comparison lets a string_view be looked up directly; a std::string key
  // is built only for a new entry.
  auto it = m.find(key);
  if (it == m.end()) {
    m.emplace(std::string(key), std::move(v));
  } else {
    // Replaces the type along with the value.
    it->second = std::move(v);
  }
}
}  // namespace

std::int32_t MemoryPrefs::getInt(std::string_view key, std::int32_t def) const {
  const auto* v = lookup<std::int32_t>(values_, key);
  return v ? *v : def;
}

float MemoryPrefs::getFloat(std::string_view key, float def) const {
  const auto* v = lookup<float>(values_, key);
  return v ? *v : def;
}

std::string MemoryPrefs::getText(std::string_view key, std::string_view def) const {
  const auto* v = lookup<std::string>(values_, key);
  return v ? *v : std::string(def);
}

void MemoryPrefs::setInt(std::string_view key, std::int32_t value) {
  store(values_, key, value);
}
void MemoryPrefs::setFloat(std::string_view key, float value) {
  store(values_, key, value);
}
void MemoryPrefs::setText(std::string_view key, std::string_view value) {
  store(values_, key, std::string(value));
}

std::optional<PrefValue> MemoryPrefs::find(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<PrefEntry> MemoryPrefs::entries() const {
  std::vector<PrefEntry> out;
  out.reserve(values_.size());
  // Entries come out sorted by key, not in the order they were set.
  for (const auto& [k, v] : values_) out.push_back({k, v});
  return out;
}

}  // namespace lq
