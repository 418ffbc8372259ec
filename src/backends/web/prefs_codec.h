#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs.h"

namespace lq::web {

// The whole store as one text, so that a frame's writes reach the browser's storage in
// one write. The text is plain ASCII JSON:
//   {"version":1,"entries":[{"key":"coins","int":120},{"key":"volume","float":1061997773},
//                           {"key":"name","text":"..."}]}
// Floats are kept as their 32-bit pattern, so they come back bit for bit. Texts (and
// keys) that are not well-formed UTF-8 are kept as hex of their bytes ("bytes",
// "keyBytes"), so nothing is changed on the way.
std::string encodeStore(const std::vector<PrefEntry>& entries);

// What a stored text gives back. An entry that cannot be read (a value of the wrong kind,
// a missing key) is left out of `entries` and kept, as written, in `damaged` (a JSON array
// text) with one line per entry in `problems`. A text that is not the store at all
// (damaged JSON, another shape, a version that is no version) gives no entries,
// `unreadable` set and one problem. A store of a later format version than this build
// writes gives no entries and `newerVersion` (it is someone else's to read, not damage).
struct DecodedStore {
  std::vector<PrefEntry> entries;
  std::string damaged;  // JSON array of the unreadable entries; empty when none
  std::vector<std::string> problems;
  bool unreadable = false;
  int newerVersion = 0;
};

// The format version encodeStore writes; a store without one is of this version.
inline constexpr int kStoreVersion = 1;
DecodedStore decodeStore(std::string_view text);

}  // namespace lq::web
