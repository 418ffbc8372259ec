#pragma once
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/haptics.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/online.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace lq {

// Everything the game reaches outside itself, handed to every component. The backend
// owns the implementations; this only refers to them.
struct Platform {
  Prefs& prefs;
  Log& log;
  Random& random;
  Clock& clock;
  Audio& audio;
  Haptics& haptics;
  Clipboard& clipboard;
  Links& links;
  Ads& ads;
  Notifications& notifications;
  Online& online;
};

}  // namespace lq
