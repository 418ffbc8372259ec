/*
 * Turns the list of stored preferences into one JSON text and back without altering a value.
 * Encoding picks a member name by each value's kind. Decoding parses the text, settles the version
 * before it looks at the entries, then reads each entry by itself, so a bad one costs only itself.
 * The hex and float helpers come in pairs, and each pair must stay inverse or stored progress
 * changes on the way. No state is kept between calls; problems come back as sentences in the
 * result for the caller to log.
 */
#include "backends/web/prefs_codec.h"

#include <cstdint>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/utf8.h"

namespace lq::web {
namespace {

using Json = nlohmann::json;

// The web build's libc++ has no std::bit_cast.
std::uint32_t floatBits(float f) {
  std::uint32_t bits = 0;
  // Copies the pattern, not the number: 0.8f becomes 1061997773. A pointer cast instead would
  // break the aliasing rules.
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

float floatOfBits(std::uint32_t bits) {
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::string toHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // The bytes are read as unsigned: as a signed char, 0xE9 would be negative and index before the
  // table. Here it gives 14 and 9, so "e9".
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool fromHex(std::string_view hex, std::string& out) {
  if (hex.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]);
    const int lo = hexDigit(hex[i + 1]);
    // On failure `out` keeps the bytes decoded so far, so it may be used only after true.
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

// A text under `plain` when it is well-formed UTF-8, else its bytes under `raw`.
void putText(Json& entry, const char* plain, const char* raw, const std::string& text) {
  // dump() throws on a string that is not UTF-8, so such bytes must never enter the JSON as they
  // are.
  if (utf8::isValid(text)) {
    entry[plain] = text;
  } else {
    entry[raw] = toHex(text);
  }
}

// The text stored under `plain` or `raw`, false when neither holds one.
bool getText(const Json& entry, const char* plain, const char* raw, std::string& out) {
  // `plain` wins when both are present; one that is not a string is passed over and `raw` is
  // tried.
  if (auto it = entry.find(plain); it != entry.end() && it->is_string()) {
    out = it->get<std::string>();
    return true;
  }
  if (auto it = entry.find(raw); it != entry.end() && it->is_string()) {
    return fromHex(it->get_ref<const std::string&>(), out);
  }
  return false;
}

// Reads one entry, or says why it cannot be read.
std::string readEntry(const Json& e, PrefEntry& out) {
  if (!e.is_object()) return "an entry is not an object";
  if (!getText(e, "key", "keyBytes", out.key)) return "an entry has no key";
  // Exactly one kind must be present. {"key":"a","int":1,"float":2} counts 2 and a lone key counts
  // 0; both are refused rather than guessed at.
  const int kinds = static_cast<int>(e.contains("int")) + static_cast<int>(e.contains("float")) +
                    static_cast<int>(e.contains("text")) + static_cast<int>(e.contains("bytes"));
  if (kinds != 1) return fmt::format("\"{}\" holds no single value", out.key);
  if (auto it = e.find("int"); it != e.end()) {
    if (!it->is_number_integer()) return fmt::format("\"{}\" holds an int that is none", out.key);
    const auto v = it->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX)
      return fmt::format("\"{}\" holds an int out of range", out.key);
    out.value = static_cast<std::int32_t>(v);
    return {};
  }
  if (auto it = e.find("float"); it != e.end()) {
    // The sign is checked before the unsigned read below, where -1 would wrap to a huge number. A
    // fraction such as 0.8 is refused too, since a pattern is a whole number.
    if (!it->is_number_unsigned() && !(it->is_number_integer() && it->get<std::int64_t>() >= 0))
      return fmt::format("\"{}\" holds a float that is none", out.key);
    const auto bits = it->get<std::uint64_t>();
    if (bits > UINT32_MAX) return fmt::format("\"{}\" holds a float that is none", out.key);
    out.value = floatOfBits(static_cast<std::uint32_t>(bits));
    return {};
  }
  // With one kind present and neither int nor float, the value is under "text" or "bytes".
  std::string text;
  if (!getText(e, "text", "bytes", text))
    return fmt::format("\"{}\" holds a text that is none", out.key);
  out.value = std::move(text);
  return {};
}

}  // namespace

std::string encodeStore(const std::vector<PrefEntry>& entries) {
  Json list = Json::array();
  for (const PrefEntry& entry : entries) {
    Json e = Json::object();
    putText(e, "key", "keyBytes", entry.key);
    switch (kindOf(entry.value)) {
      case PrefKind::Int:
        e["int"] = std::get<std::int32_t>(entry.value);
        break;
      case PrefKind::Float:
        // Stored as a whole number because JSON has no NaN or infinity, and the library would
        // write them as null.
        e["float"] = floatBits(std::get<float>(entry.value));
        break;
      case PrefKind::Text:
        putText(e, "text", "bytes", std::get<std::string>(entry.value));
        break;
    }
    list.push_back(std::move(e));
  }
  const Json store = {{"version", kStoreVersion}, {"entries", std::move(list)}};
  // ensure_ascii: the text crosses into JavaScript and back without any re-encoding.
  return store.dump(-1, ' ', true);
}

DecodedStore decodeStore(std::string_view text) {
  DecodedStore out;
  // The last argument turns exceptions off: broken JSON comes back as a discarded value, tested
  // next.
  const Json store = Json::parse(text, nullptr, false);
  if (store.is_discarded()) {
    out.unreadable = true;
    out.problems.push_back("the saved progress is not valid JSON");
    return out;
  }
  // The version comes before the shape, as a later format may not have "entries" at all and must
  // not be taken for damage. Anything but an object skips to the shape check below.
  if (auto v = store.is_object() ? store.find("version") : store.end(); v != store.end()) {
    if (!v->is_number_integer() || v->get<std::int64_t>() < kStoreVersion) {
      out.unreadable = true;
      out.problems.push_back("the saved progress names no format version this game knows");
      return out;
    }
    if (v->get<std::int64_t>() > kStoreVersion) {
      const auto n = v->get<std::int64_t>();
      // Clamped rather than cut: 3000000000 becomes 2147483647, so the field stays non-zero, which
      // is how WebPrefs recognises a newer store.
      out.newerVersion = n > INT32_MAX ? INT32_MAX : static_cast<int>(n);
      out.problems.push_back(
          fmt::format("the saved progress is of format version {}, newer than this game reads ({})",
                      out.newerVersion, kStoreVersion));
      return out;
    }
  }
  const auto entries = store.is_object() ? store.find("entries") : store.end();
  if (!store.is_object() || entries == store.end() || !entries->is_array()) {
    out.unreadable = true;
    out.problems.push_back("the saved progress is not a list of entries");
    return out;
  }
  Json damaged = Json::array();
  for (const Json& e : *entries) {
    PrefEntry entry;
    const std::string problem = readEntry(e, entry);
    if (problem.empty()) {
      out.entries.push_back(std::move(entry));
    } else {
      out.problems.push_back(problem);
      damaged.push_back(e);
    }
  }
  // With nothing damaged the text stays empty instead of "[]", since WebPrefs tests it for
  // emptiness.
  if (!damaged.empty()) out.damaged = damaged.dump(-1, ' ', true);
  return out;
}

}  // namespace lq::web
