#include "services/start_check.h"

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "progress/chapters.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::services {

void countStart(Prefs& prefs) {
  // A negative count (a damaged or hand-edited store) would keep the prompt away for
  // ever; counting on from 0 asks after the usual number of starts.
  const std::int64_t before = std::max(0, prefs.getInt(keys::kRateUsLoginCount, 0));
  const std::int64_t next = before + 1;
  prefs.setInt(keys::kRateUsLoginCount, next >= 100 ? 99 : static_cast<std::int32_t>(next));
}

void verifyDataVersion(Prefs& prefs, std::int32_t version) {
  if (version > kDataVersion - 1) return;
  // Every chapter keeps a bookmark string, so every one starts clear at its own length,
  // the six first ones first.
  prefs.setText(keys::kDawnSaves, allClear(chapter(ChapterId::Dawn).length));
  for (ChapterId id :
       {ChapterId::Mind, ChapterId::Resolve, ChapterId::Bonds, ChapterId::Spirit, ChapterId::Signs})
    prefs.setText(chapter(id).savesKey, allClear(chapter(id).length));
  for (ChapterId id : {ChapterId::Begin, ChapterId::Rise, ChapterId::Iqra, ChapterId::Memento,
                       ChapterId::World, ChapterId::Stranger, ChapterId::Beyond})
    prefs.setText(chapter(id).savesKey, allClear(chapter(id).length));
  prefs.setInt(keys::kAppVersion, kDataVersion);
}

void loginAddingAndVerifications::onCreate() {
  version = platform().prefs.getInt(keys::kAppVersion, 0);
  countingUpToShowRateUsPanel();
  versionVerifyAddNew();
}

void loginAddingAndVerifications::countingUpToShowRateUsPanel() {
  countStart(platform().prefs);
}

void loginAddingAndVerifications::versionVerifyAddNew() {
  verifyDataVersion(platform().prefs, version);
}

}  // namespace lq::services
