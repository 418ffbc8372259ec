#pragma once
#include "tool/command_table.h"

namespace lq::tool {

ExitCode resetFull(ToolContext& ctx, const CommandArgs& args);
ExitCode resetLevels(ToolContext& ctx, const CommandArgs& args);
// args[0] is the chapter key.
ExitCode resetChapter(ToolContext& ctx, const CommandArgs& args);

// A developer shortcut: the operation to run on the store.
CommandHandler devShortcut(void (*shortcut)(Prefs&));

}  // namespace lq::tool
