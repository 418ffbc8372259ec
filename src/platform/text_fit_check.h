#pragma once
#include "platform/draw_list.h"

namespace lq {

// Whether a text block fits its rectangle as the window's fonts lay it out. The builds
// that measure text install one; labels then shrink a text that does not fit (a longer
// translation) rather than break or overflow it. Without one, labels keep their size.
using TextFitCheck = bool (*)(const TextDraw&);
void setTextFitCheck(TextFitCheck check);
TextFitCheck textFitCheck();

}  // namespace lq
