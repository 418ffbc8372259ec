#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tool/tool.h"
#include "tool/tool_context.h"

namespace lq::tool {

using CommandArgs = std::vector<std::string>;
using CommandHandler = std::function<ExitCode(ToolContext&, const CommandArgs&)>;
// Writes of fixed values to the store.
using StoreEffect = std::function<void(Prefs&, Log&)>;
// The writes a command's arguments ask for; empty, with the reason in `whyNot`, when they
// ask for none.
using EffectLookup = std::function<StoreEffect(const CommandArgs&, std::string& whyNot)>;

// One subcommand: "prefs get" is group "prefs", name "get". A name of "*" takes any word,
// which the handler receives as its first argument ("reset mind").
struct Command {
  std::string_view group;
  std::string_view name;
  std::string_view usage;    // "prefs get KEY"
  std::string_view summary;  // one line: what it reads, prints and writes
  CommandHandler run;
  // For a command that only writes fixed values: those writes, which its help lists.
  EffectLookup writes = {};
};

// Every subcommand of the tool, in the order --help lists them.
std::span<const Command> commandTable();

}  // namespace lq::tool
