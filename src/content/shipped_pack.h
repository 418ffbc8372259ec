#pragma once
#include <string_view>

#include "platform/language.h"

namespace lq::content {

// The pack of the shipped content folder, made and checked when the game was built (see
// content_pack.h); empty in a build without one.
std::string_view shippedPack();

// The pack of a language's book (bookDir of the shipped folder), made the same way: the
// English book's is shippedPack(), whose format and use stay as they were.
std::string_view shippedPack(Language language);

// The Spanish book's pack, made at build time like shippedPack().
std::string_view shippedSpanishPack();

}  // namespace lq::content
