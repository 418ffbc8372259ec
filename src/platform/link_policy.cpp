/*
 * Decides whether a link may be opened by running it through checks that each return a reason at
 * the first failure. The general checks on length, encoding and characters come before the scheme
 * is read, and the scheme then decides what the rest must hold.
 */
#include "platform/link_policy.h"

#include <algorithm>
#include <array>

#include "platform/utf8.h"

namespace lq {
namespace {

// Counted in bytes, not characters.
constexpr std::size_t kMaxLength = 2048;
constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "mailto", "market"};

LinkCheck reject(std::string reason) {
  return {LinkVerdict::Rejected, std::move(reason)};
}

bool isAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

LinkCheck checkLink(std::string_view url) {
  if (url.empty()) return reject("the link is empty");
  if (url.size() > kMaxLength) return reject("the link is too long");
  if (!utf8::isValid(url)) return reject("the link is not valid UTF-8");
  // Read as unsigned so that the bytes of non-ASCII characters, all above 0x7f, are not taken for
  // negative values and rejected.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return reject("the link holds a space or a control character");

  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !isAlpha(url[0]))
    return reject("the link has no scheme");
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end())
    return reject("links of the scheme '" + scheme + "' are not opened");

  const std::string_view rest = url.substr(colon + 1);
  if (scheme == "mailto") {
    if (rest.empty()) return reject("the mail link has no address");
    return {LinkVerdict::Allowed, {}};
  }
  // The size test must come first, as it guards rest[2]. After the colon, "//a" passes, while "//"
  // and "///a" are rejected.
  if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/')
    return reject("the link has no host");
  return {LinkVerdict::Allowed, {}};
}

}  // namespace lq
