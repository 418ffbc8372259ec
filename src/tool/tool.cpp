/*
 * Parses one command line, finds its entry in the command table and runs it, or prints help or the
 * version. The first word picks a group, the second a command in it, and the rest become the
 * command's arguments. A parse error is answered first, then --version, then help or a usage error
 * at the level the words reach. The ToolContext is built only once a command is about to run, so
 * none of the earlier answers touches the store. Paths that print to standard output end in
 * finish, which can still turn success into failure.
 */
#include "tool/tool.h"

#include <fmt/format.h>

#include <algorithm>

#include "lq_version.h"
#include "tool/command_table.h"
#include "tool/reset_commands.h"
#include "tool/tool_context.h"

namespace lq::tool {

namespace {

// When error is set, parsing stopped at that point and the other fields hold only what came before
// it.
struct CommandLine {
  std::optional<std::filesystem::path> dataDir;
  bool help = false;
  bool version = false;
  bool verbose = false;
  std::vector<std::string> words;
  std::string error;
};

// Options count wherever they stand before "--", so "prefs get --verbose coins" gives the words
// prefs, get, coins. Text that matches no option becomes a word, even with a leading dash, which
// lets a value such as -5 through without "--".
CommandLine parse(const std::vector<std::string>& args) {
  CommandLine cl;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded) {
      cl.words.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--data-dir" || a.starts_with("--data-dir=")) {
      std::string dir;
      if (a == "--data-dir") {
        if (i + 1 >= args.size()) {
          cl.error = "--data-dir needs a folder";
          return cl;
        }
        // Taking the next argument here also steps past it, so the folder does not come round
        // again as a command word. It is taken whatever it looks like, even when it starts with a
        // dash.
        dir = args[++i];
      } else {
        dir = a.substr(std::string_view("--data-dir=").size());
      }
      // Catches both "--data-dir=" and an empty argument after "--data-dir".
      if (dir.empty()) {
        cl.error = "--data-dir needs a folder";
        return cl;
      }
      cl.dataDir = dir;
    } else {
      cl.words.push_back(a);
    }
  }
  return cl;
}

void printHelp(std::ostream& out, std::string_view group) {
  if (group.empty()) {
    out << "lumenquill-tool: look into and change the game's saved data.\n\n"
           "Usage: lumenquill-tool [--data-dir DIR] [--verbose] COMMAND ...\n\n"
           "Commands:\n";
  } else {
    out << "Usage:\n";
  }
  std::size_t width = 0;
  // Measured over the whole table even when one group is printed, so the summaries start in the
  // same column in every listing.
  for (const auto& c : commandTable()) width = std::max(width, c.usage.size());
  for (const auto& c : commandTable()) {
    if (!group.empty() && c.group != group) continue;
    out << fmt::format("  {:<{}}  {}\n", c.usage, width, c.summary);
  }
  if (!group.empty()) return;
  out << "\nOptions:\n"
         "  --data-dir DIR  the folder holding prefs.db (default: $XDG_DATA_HOME/lumenquill,\n"
         "                  else ~/.local/share/lumenquill)\n"
         "  --verbose       also print the store's information lines\n"
         "  --version       print the version and exit\n"
         "  --help          this text; after a command, that command's usage and, for the\n"
         "                  resets and shortcuts, every value it writes\n\n"
         "Every command that reads or changes the store opens DIR/prefs.db, creating it\n"
         "(and DIR) when missing.\n\n"
         "While the game runs on DIR it owns the store: commands that only read still work,\n"
         "commands that change it are refused and change nothing.\n\n"
         "Exit codes: 0 done, 1 failed (the reason is printed), 2 wrong command line,\n"
         "3 key not found (prefs get), 4 refused: the game is running on DIR.\n";
}

// The usage and summary; for a command of fixed writes, each write as the arguments given
// ask for it, or a note that they name none.
void printCommandHelp(std::ostream& out, const Command& c, const CommandArgs& args) {
  out << "Usage: lumenquill-tool [--data-dir DIR] " << c.usage << "\n  " << c.summary << "\n";
  if (!c.writes) return;
  std::string whyNot;
  // Only the lookup runs here, and describeWrites applies its effect to a store in memory, so
  // asking for help changes no saved data.
  const StoreEffect effect = c.writes(args, whyNot);
  if (!effect) {
    out << "Name what it works on to see what it writes (" << whyNot << ").\n";
    return;
  }
  out << "It writes, each key with the value it leaves:\n";
  for (const std::string& line : describeWrites(effect)) out << "  " << line << "\n";
}

// An exact name wins wherever it stands in the table, because the wildcard is only remembered
// until the scan ends. With entries "full" and "*", the word full finds the first and mind the
// second.
const Command* findCommand(std::string_view group, std::string_view name) {
  const Command* wildcard = nullptr;
  for (const auto& c : commandTable()) {
    if (c.group != group) continue;
    if (c.name == name) return &c;
    if (c.name == "*") wildcard = &c;
  }
  return wildcard;
}

bool knownGroup(std::string_view group) {
  return std::any_of(commandTable().begin(), commandTable().end(),
                     [&](const Command& c) { return c.group == group; });
}

// A wildcard has no name to show, so its usage after the first space stands in: "reset CHAPTER"
// would give "CHAPTER". Without a space, npos + 1 wraps to 0 and the whole usage is used.
std::string subcommandsOf(std::string_view group) {
  std::string names;
  for (const auto& c : commandTable()) {
    if (c.group != group) continue;
    if (!names.empty()) names += ", ";
    names +=
        c.name == "*" ? std::string(c.usage.substr(c.usage.find(' ') + 1)) : std::string(c.name);
  }
  return names;
}

// Buffered output may fail only when it is flushed, so the flush has to come before the stream is
// tested. A failed write replaces the command's own code with Failed, so a script does not take
// cut-off output for a complete result.
int finish(std::ostream& out, std::ostream& err, ExitCode code) {
  out.flush();
  if (!out) {
    err << "lumenquill-tool: cannot write to standard output\n";
    return static_cast<int>(ExitCode::Failed);
  }
  return static_cast<int>(code);
}

}  // namespace

int runTool(const std::vector<std::string>& args, ToolIo io) {
  CommandLine cl = parse(args);
  auto usageError = [&](std::string_view message) {
    io.err << "lumenquill-tool: " << message << "\n"
           << "Run lumenquill-tool --help for the commands.\n";
    return static_cast<int>(ExitCode::Usage);
  };
  if (!cl.error.empty()) return usageError(cl.error);
  // Wins over --help and over any command words, which are not even checked.
  if (cl.version) {
    io.out << "lumenquill-tool " << LQ_VERSION << "\n";
    return finish(io.out, io.err, ExitCode::Ok);
  }
  if (cl.words.empty()) {
    if (cl.help) {
      printHelp(io.out, {});
      return finish(io.out, io.err, ExitCode::Ok);
    }
    return usageError("no command given");
  }
  const std::string& group = cl.words[0];
  if (!knownGroup(group)) return usageError(fmt::format("unknown command \"{}\"", group));
  if (cl.words.size() == 1) {
    if (cl.help) {
      printHelp(io.out, group);
      return finish(io.out, io.err, ExitCode::Ok);
    }
    return usageError(fmt::format("{} needs one of: {}", group, subcommandsOf(group)));
  }
  const Command* command = findCommand(group, cl.words[1]);
  if (command == nullptr) {
    return usageError(fmt::format("unknown command \"{} {}\"; {} takes: {}", group, cl.words[1],
                                  group, subcommandsOf(group)));
  }
  // A wildcard entry receives the word it matched as its first argument.
  CommandArgs rest(cl.words.begin() + (command->name == "*" ? 1 : 2), cl.words.end());
  // Tested after rest is built, so "reset mind --help" can list what that chapter's reset writes.
  if (cl.help) {
    printCommandHelp(io.out, *command, rest);
    return finish(io.out, io.err, ExitCode::Ok);
  }
  ToolContext ctx(io.out, io.err, sqlite::StoreLocation{cl.dataDir, io.env}, cl.verbose);
  ExitCode code = command->run(ctx, rest);
  return finish(io.out, io.err, code);
}

}  // namespace lq::tool
