#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/prefs.h"

namespace lq::services {

// The data version written once the old bookmark strings have been cleared.
inline constexpr std::int32_t kDataVersion = 104;

// One more start towards the rating prompt; a count that reaches 100 is held at 99 (never
// ask again). An odd stored value below zero counts on from 0.
void countStart(Prefs& prefs);
// Clears the bookmark strings of every chapter of an installation whose data version is
// below the current one, then records the current version.
void verifyDataVersion(Prefs& prefs, std::int32_t version);

// The start-up check, on the first screen of a run.
class loginAddingAndVerifications : public ComponentOf<loginAddingAndVerifications> {
 public:
  std::int32_t version = 0;

  void onCreate() override;
  void countingUpToShowRateUsPanel();
  void versionVerifyAddNew();
};

}  // namespace lq::services
