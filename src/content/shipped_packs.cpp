/*
 * Maps a language to its built-in pack; a value outside the cases gets the English one.
 */
#include "content/shipped_pack.h"

namespace lq::content {

std::string_view shippedPack(Language language) {
  switch (language) {
    case Language::English:
      return shippedPack();
    case Language::Spanish:
      return shippedSpanishPack();
  }
  return shippedPack();
}

}  // namespace lq::content
