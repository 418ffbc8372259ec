/*
 * Tells a stored value's kind and that kind's name, and passes a value to the typed setter that
 * matches it.
 */
#include "platform/prefs.h"

namespace lq {

PrefKind kindOf(const PrefValue& v) {
  // Relies on PrefKind listing its kinds in the variant's order: a float has index 1, which is
  // Float.
  return static_cast<PrefKind>(v.index());
}

std::string_view kindName(PrefKind k) {
  switch (k) {
    case PrefKind::Int:
      return "int";
    case PrefKind::Float:
      return "float";
    case PrefKind::Text:
      return "text";
  }
  return "text";
}

void Prefs::set(std::string_view key, const PrefValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          setInt(key, v);
        } else if constexpr (std::is_same_v<T, float>) {
          setFloat(key, v);
        } else {
          setText(key, v);
        }
      },
      value);
}

}  // namespace lq
