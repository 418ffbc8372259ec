/*
 * Reads a compiled message catalogue into a hash map and looks translations up in it. fromMo
 * checks the magic number, revision and table bounds before it reads any text, then stores each
 * message under its key; the header entry, whose key is empty, supplies the plural rule instead.
 * Lookups with a context build the same joined key, and findPlural picks one of the stored forms
 * by the plural rule.
 */
#include "platform/catalog.h"

namespace lq {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr char kContextGlue = '\x04';

std::string keyOf(std::string_view context, std::string_view msgid) {
  std::string key;
  key.reserve(context.size() + 1 + msgid.size());
  key.append(context);
  key.push_back(kContextGlue);
  key.append(msgid);
  return key;
}

}  // namespace

std::optional<Catalog> Catalog::fromMo(std::span<const unsigned char> bytes, std::string* error) {
  const auto fail = [error](const char* why) -> std::optional<Catalog> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.size() < 28) return fail("too short for a catalogue header");
  // Builds the number by shifting, so the host's byte order and alignment do not matter; swap
  // reads the bytes as big-endian. The caller must have checked that four bytes exist at this
  // position.
  const auto word = [&](std::size_t at, bool swap) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t b = bytes[at + static_cast<std::size_t>(swap ? 3 - i : i)];
      v |= b << (8 * i);
    }
    return v;
  };
  bool swap = false;
  if (word(0, false) != kMagic) {
    if (word(0, true) != kMagic) return fail("not a compiled catalogue (bad magic number)");
    swap = true;
  }
  if ((word(4, swap) >> 16) > 1) return fail("unknown catalogue revision");
  const std::size_t count = word(8, swap);
  const std::size_t originals = word(12, swap);
  const std::size_t translations = word(16, swap);
  // Each table holds a length and an offset per message.
  const auto tableFits = [&](std::size_t at) {
    // Dividing the room left avoids an overflow in count * 8. With 100 bytes and a table at 28, at
    // most 72 / 8 = 9 entries fit.
    return at <= bytes.size() && count <= (bytes.size() - at) / 8;
  };
  if (!tableFits(originals) || !tableFits(translations)) return fail("message table past the end");
  const auto text = [&](std::size_t table, std::size_t i, std::string& out) {
    const std::size_t length = word(table + 8 * i, swap);
    const std::size_t offset = word(table + 8 * i + 4, swap);
    // Strictly less, because the format puts a '\0' after each text that the length leaves out:
    // with 10 bytes left, 9 is the longest.
    if (offset > bytes.size() || length >= bytes.size() - offset) return false;
    out.assign(reinterpret_cast<const char*>(bytes.data() + offset), length);
    return true;
  };
  Catalog catalog;
  std::string key;
  std::string value;
  for (std::size_t i = 0; i < count; ++i) {
    if (!text(originals, i, key) || !text(translations, i, value))
      return fail("message text past the end");
    if (key.empty()) {
      // A header whose plural rule does not parse leaves the default rule in place.
      if (auto forms = PluralForms::parse(value)) catalog.plural_ = std::move(*forms);
      continue;
    }
    // A plural message is keyed by its singular; the English plural follows a '\0'.
    if (const std::size_t nul = key.find('\0'); nul != std::string::npos) key.resize(nul);
    catalog.add(key, value);
  }
  return catalog;
}

void Catalog::add(std::string key, std::string value) {
  // A repeated key replaces the earlier translation.
  messages_.insert_or_assign(std::move(key), std::move(value));
}

const std::string* Catalog::find(std::string_view msgid) const {
  const auto it = messages_.find(std::string(msgid));
  return it == messages_.end() ? nullptr : &it->second;
}

const std::string* Catalog::find(std::string_view context, std::string_view msgid) const {
  if (context.empty()) return find(msgid);
  const auto it = messages_.find(keyOf(context, msgid));
  return it == messages_.end() ? nullptr : &it->second;
}

// The view points into the stored string, so it must not outlive the catalogue or a later add() of
// the same key.
std::optional<std::string_view> Catalog::findPlural(std::string_view context,
                                                    std::string_view msgid, std::uint64_t n) const {
  const std::string* all = find(context, msgid);
  if (!all) return std::nullopt;
  int form = plural_.formFor(n);
  std::string_view rest = *all;
  // Each step skips one form: "a\0b\0c" with form 2 leaves "c".
  while (form-- > 0) {
    const std::size_t nul = rest.find('\0');
    // Fewer forms than the rule names: the last one there is.
    if (nul == std::string_view::npos) break;
    rest.remove_prefix(nul + 1);
  }
  return rest.substr(0, rest.find('\0'));
}

}  // namespace lq
