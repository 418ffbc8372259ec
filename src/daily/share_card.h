#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/draw_list.h"
#include "platform/share.h"
#include "platform/types.h"

// The picture a solved quote is shared as: the restored quote with its reference, and for
// a daily quote the day's number and the solve time, on the game's own colours.
namespace lq::daily {

struct ShareLook {
  Color background, surface, ink, inkSoft, accent;
  FontFace face = FontFace::Sans;  // the player's reading face, for the quote
};

struct ShareContent {
  std::string quote;
  std::string reference;                // the author line: "Luke 6:31"
  std::optional<std::int32_t> day;      // a daily quote's number
  std::optional<std::int32_t> seconds;  // its solve time
};

SharePicture sharePicture(const ShareContent& c, const ShareLook& look);
// What goes with the picture: "Lumenquill, day 360, solved in 1:24" then the quote.
std::string shareText(const ShareContent& c);

}  // namespace lq::daily
