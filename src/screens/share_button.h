#pragma once
#include <functional>
#include <string>

#include "daily/share_card.h"
#include "platform/button.h"
#include "platform/object.h"
#include "screens/theme.h"

namespace lq::screens {

// A Share button: a press makes the picture of what `content` gives, in the palette of the
// mode shown now, and hands it to the platform's sharing; the line under it says what
// became of it (where the picture was saved, or why not).
Button& addShareButton(ScreenObject& parent, const std::string& name, Rect rect, const Palette& p,
                       std::function<daily::ShareContent()> content, Rect noticeRect);

// The card in the palette of dark mode or not.
SharePicture sharePictureIn(const daily::ShareContent& c, bool dark,
                            FontFace face = FontFace::Sans);

}  // namespace lq::screens
