#pragma once
#include "platform/object.h"
#include "platform/screens.h"
#include "platform/text_label.h"
#include "screens/theme.h"

namespace lq::screens {

// Every screen carries the hint stock on its "gameStuff" object: whichever screen the game
// starts on creates the one stock, which then stays across loads, and the copies on later
// screens remove themselves. The stock shows its `hint` counter in the screen's hint count
// when it has one.
ScreenList withHintStock(ScreenList screens);

// A bulb and the hint count beside it (names::kHintCount), kept current from the stock.
TextLabel& hintCount(ScreenObject& parent, Rect rect, const Palette& p);

}  // namespace lq::screens
