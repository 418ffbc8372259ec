#pragma once
#include <string>
#include <string_view>

namespace lq {

enum class LinkVerdict { Allowed, Rejected };

struct LinkCheck {
  LinkVerdict verdict = LinkVerdict::Rejected;
  std::string reason;  // empty when allowed
};

// Only web pages, mail and the app store are ever opened: a link from content or a
// saved value must not be able to start a local program or open a file. The scheme is
// matched without regard to case; the link must be well-formed UTF-8 without spaces or
// control characters, and web and store links need a host.
LinkCheck checkLink(std::string_view url);

}  // namespace lq
