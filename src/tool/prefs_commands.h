/*
 * Declares the handlers behind the "prefs" rows of the command table; they share the
 * CommandHandler signature so that the table can hold them directly.
 */
#pragma once
#include "tool/command_table.h"

namespace lq::tool {

ExitCode prefsList(ToolContext& ctx, const CommandArgs& args);
ExitCode prefsGet(ToolContext& ctx, const CommandArgs& args);
ExitCode prefsSet(ToolContext& ctx, const CommandArgs& args);
ExitCode prefsDeleteAll(ToolContext& ctx, const CommandArgs& args);
ExitCode prefsExport(ToolContext& ctx, const CommandArgs& args);
ExitCode prefsImport(ToolContext& ctx, const CommandArgs& args);

}  // namespace lq::tool
