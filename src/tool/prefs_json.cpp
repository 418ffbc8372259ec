/*
 * Turns preference entries into the JSON export text and back. Each entry carries its kind next to
 * its value, because a JSON number alone does not say whether it was an int or a float. Exporting
 * stops at the first text that is not valid UTF-8; importing gathers several problems so that a
 * user can mend them in one go. Neither returns partial data: the result holds either the full
 * content or the errors.
 */
#include "tool/prefs_json.h"

#include <fmt/format.h>
#include <cfloat>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/utf8.h"

namespace lq::tool {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "lumenquill-prefs";
constexpr int kVersion = 1;
// Ends the walk over the entries once this many problems are known, so a thoroughly broken file
// does not flood the terminal.
constexpr std::size_t kMaxReported = 10;

// JSON has no number for NaN or the infinities, so they travel as strings, which valueOf turns
// back.
Json floatJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  // The double holds the float exactly, and the JSON text holds the double exactly.
  return static_cast<double>(f);
}

// The entry's value, or an error text.
std::variant<PrefValue, std::string> valueOf(std::string_view kind, const Json& v) {
  if (kind == "int") {
    // Tested before the signed case because the library also counts unsigned numbers as integers,
    // and a huge one would turn negative when read as int64. 2147483647 passes and 2147483648 does
    // not; 5.0 is refused too, being stored as a floating-point number.
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(INT32_MAX))
        return PrefValue(static_cast<std::int32_t>(u));
    } else if (v.is_number_integer()) {
      auto i = v.get<std::int64_t>();
      if (i >= INT32_MIN && i <= INT32_MAX) return PrefValue(static_cast<std::int32_t>(i));
    }
    return fmt::format("kind \"int\" needs a whole number from {} to {}, got {}", INT32_MIN,
                       INT32_MAX, v.dump());
  }
  if (kind == "float") {
    if (v.is_string()) {
      auto s = v.get<std::string>();
      if (s == "nan") return PrefValue(NAN);
      if (s == "inf") return PrefValue(INFINITY);
      if (s == "-inf") return PrefValue(-INFINITY);
    } else if (v.is_number()) {
      double d = v.get<double>();
      // The range is checked before the cast, since converting a double beyond the range of float
      // is undefined.
      if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(FLT_MAX)) {
        return PrefValue(static_cast<float>(d));
      }
    }
    return fmt::format(
        "kind \"float\" needs a number within the range of a 32-bit float, or \"nan\", "
        "\"inf\" or \"-inf\", got {}",
        v.dump());
  }
  if (kind == "text") {
    if (v.is_string()) return PrefValue(v.get<std::string>());
    return fmt::format("kind \"text\" needs a string, got {}", v.dump());
  }
  return fmt::format("kind must be \"int\", \"float\" or \"text\", got \"{}\"", kind);
}

// A message without that prefix comes back unchanged.
std::string withoutPrefix(std::string what) {
  // "[json.exception.parse_error.101] parse error at line 2, ..." -> "parse error at ..."
  if (auto pos = what.find("] "); what.starts_with("[json.exception") && pos != std::string::npos) {
    what.erase(0, pos + 2);
  }
  return what;
}

}  // namespace

JsonExport exportJson(const std::vector<PrefEntry>& entries) {
  Json list = Json::array();
  for (const auto& e : entries) {
    // Checked here because dump() throws on invalid UTF-8. The message leaves the key out, as it
    // could not be printed properly.
    if (!utf8::isValid(e.key)) return {{}, "a key is not valid UTF-8, so JSON cannot hold it"};
    // The ordered JSON type keeps insertion order, so each line reads key, kind, value.
    Json item;
    item["key"] = e.key;
    item["kind"] = std::string(kindName(kindOf(e.value)));
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) {
      item["value"] = *i;
    } else if (const auto* f = std::get_if<float>(&e.value)) {
      item["value"] = floatJson(*f);
    } else {
      const auto& text = std::get<std::string>(e.value);
      if (!utf8::isValid(text)) {
        return {{},
                fmt::format("the text of key \"{}\" is not valid UTF-8, so JSON cannot hold it",
                            e.key)};
      }
      item["value"] = text;
    }
    list.push_back(std::move(item));
  }
  // One entry a line: readable, and a diff of two exports shows the keys that changed.
  std::string text = fmt::format("{{\n  \"format\": \"{}\",\n  \"version\": {},\n  \"entries\": [",
                                 kFormat, kVersion);
  // The outer object is written by hand and only the entries use dump(), which without an indent
  // puts each on a single line.
  for (std::size_t i = 0; i < list.size(); ++i) {
    text += i == 0 ? "\n    " : ",\n    ";
    text += list[i].dump();
  }
  // An empty store closes the bracket at once, giving "entries": [] on one line.
  text += list.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return {text, {}};
}

JsonImport parseImport(const std::string& text) {
  JsonImport result;
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::parse_error& e) {
    result.errors.push_back("not valid JSON: " + withoutPrefix(e.what()));
    return result;
  }
  auto& errors = result.errors;
  if (!doc.is_object()) {
    errors.push_back("the file must hold a JSON object");
    return result;
  }
  // Problems with the outer fields do not end the import; they are collected together with those
  // of the entries.
  for (const auto& [name, _] : doc.items()) {
    if (name != "format" && name != "version" && name != "entries") {
      errors.push_back(fmt::format("unknown field \"{}\"", name));
    }
  }
  if (!doc.contains("format") || doc["format"] != kFormat) {
    errors.push_back(fmt::format("\"format\" must be \"{}\": this is not a store export", kFormat));
  }
  if (!doc.contains("version") || doc["version"] != kVersion) {
    errors.push_back(fmt::format("\"version\" must be {}", kVersion));
  }
  if (!doc.contains("entries") || !doc["entries"].is_array()) {
    errors.push_back("\"entries\" must be an array");
    // Without an array there is nothing to walk, so this one returns early.
    return result;
  }

  // Maps each accepted key to its entry number, counted from 1 as in the messages.
  std::map<std::string, std::size_t, std::less<>> seen;
  std::vector<PrefEntry> entries;
  const auto& list = doc["entries"];
  // The limit is tested between entries, so one entry with several unknown fields can pass it: 9
  // errors and then 3 more make 12. Errors from the outer fields count as well.
  for (std::size_t i = 0; i < list.size() && errors.size() < kMaxReported; ++i) {
    const auto& item = list[i];
    auto where = [&](std::string_view key) {
      return key.empty() ? fmt::format("entry {}", i + 1)
                         : fmt::format("entry {} (\"{}\")", i + 1, key);
    };
    if (!item.is_object()) {
      errors.push_back(where({}) + ": must be an object with key, kind and value");
      continue;
    }
    // Stays empty when the key is missing or not a string, and where() then names the entry by
    // number alone.
    std::string key;
    if (item.contains("key") && item["key"].is_string()) key = item["key"].get<std::string>();
    // An unknown field does not skip the entry, so its key, kind and value are still checked and
    // reported in the same run.
    bool fieldsOk = true;
    for (const auto& [name, _] : item.items()) {
      if (name != "key" && name != "kind" && name != "value") {
        errors.push_back(fmt::format("{}: unknown field \"{}\"", where(key), name));
        fieldsOk = false;
      }
    }
    if (!item.contains("key") || !item["key"].is_string() || key.empty()) {
      errors.push_back(where({}) + ": \"key\" must be a non-empty string");
      continue;
    }
    if (key.find('\0') != std::string::npos) {
      errors.push_back(where({}) + ": the key holds a NUL character");
      continue;
    }
    if (!item.contains("kind") || !item["kind"].is_string() || !item.contains("value")) {
      errors.push_back(where(key) + ": needs \"kind\" (a string) and \"value\"");
      continue;
    }
    auto value = valueOf(item["kind"].get<std::string>(), item["value"]);
    if (const auto* err = std::get_if<std::string>(&value)) {
      errors.push_back(fmt::format("{}: {}", where(key), *err));
      continue;
    }
    // Only entries with a valid value get this far, so a key repeated after a faulty entry is not
    // called a duplicate. emplace keeps the first number, which the message then quotes.
    if (auto [it, fresh] = seen.emplace(key, i + 1); !fresh) {
      errors.push_back(
          fmt::format("{}: the key is already given in entry {}", where(key), it->second));
      continue;
    }
    if (fieldsOk) entries.push_back({key, std::get<PrefValue>(value)});
  }
  // A single error leaves the entries empty, so a caller cannot store half a file by mistake.
  if (errors.empty()) result.entries = std::move(entries);
  return result;
}

}  // namespace lq::tool
