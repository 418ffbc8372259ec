#pragma once
#include <string>
#include <vector>

#include "tool/command_table.h"

namespace lq::tool {

// The resets and developer shortcuts only write fixed values to the store. Each is looked
// up from the command's arguments once, and the same writes serve the command and its help,
// which lists them one by one, so the help always says exactly what the command writes.
EffectLookup fullReset();
EffectLookup levelReset();
// The chapter's key is the first argument ("reset mind", "reset chapter mind").
EffectLookup chapterReset();
EffectLookup devShortcut(void (*shortcut)(Prefs&));

// Runs the writes the arguments ask for and saves them; a usage error when they ask for none.
CommandHandler storeCommand(EffectLookup lookup);

// The store after the writes, each key once in the order first written, with the value it
// was left with: "coins = 200 (int)".
std::vector<std::string> describeWrites(const StoreEffect& effect);

}  // namespace lq::tool
