#pragma once
#include <string_view>

namespace lq::content {

// The pack of the shipped content folder, made and checked when the game was built (see
// content_pack.h); empty in a build without one.
std::string_view shippedPack();

}  // namespace lq::content
