#include "tool/command_table.h"

#include "content/check_command.h"
#include "progress/resets.h"
#include "scripture/verify_command.h"
#include "tool/prefs_commands.h"
#include "tool/reset_commands.h"

namespace lq::tool {

std::span<const Command> commandTable() {
  static const std::vector<Command> kTable = {
      {"prefs", "list", "prefs list",
       "every key, its kind and its value, one per line, sorted by key (texts quoted)", prefsList},
      {"prefs", "get", "prefs get KEY", "the key's value as it is (exit 3 when missing)", prefsGet},
      {"prefs", "set", "prefs set KEY VALUE --int|--float|--text",
       "stores one value of the given kind", prefsSet},
      {"prefs", "delete-all", "prefs delete-all", "removes every key (the first-launch state)",
       prefsDeleteAll},
      {"prefs", "export", "prefs export FILE",
       "writes every key with its kind as JSON (FILE - for standard output)", prefsExport},
      {"prefs", "import", "prefs import FILE [--merge]",
       "replaces the store with a JSON export (--merge keeps keys the file does not name); "
       "a bad file changes nothing",
       prefsImport},
      {"reset", "full", "reset full",
       "the full reset: coins 200, trials 1000, settings back, every chapter cleared and locked",
       resetFull},
      {"reset", "levels", "reset levels",
       "clears every chapter, its bookmarks and locks, player level and xp", resetLevels},
      {"reset", "chapter", "reset chapter CHAPTER", "the same as reset CHAPTER", resetChapter},
      {"reset", "*", "reset CHAPTER",
       "clears one chapter's levels and bookmarks: dawn, mind, resolve, spirit, bonds or signs",
       resetChapter},
      {"dev", "add10dawn", "dev add10dawn", "marks dawn levels 1 to 11 completed",
       devShortcut(&resets::add10DawnLevel)},
      {"dev", "add10mind", "dev add10mind", "marks mind levels 1 to 11 completed",
       devShortcut(&resets::add10MindLevel)},
      {"dev", "add25mind", "dev add25mind", "marks mind levels 1 to 26 completed",
       devShortcut(&resets::add25MindLevel)},
      {"dev", "add50mind", "dev add50mind", "marks all 50 mind levels completed",
       devShortcut(&resets::add50MindLevel)},
      {"content", "check", "content check [DIR]",
       "checks every chapter file of DIR (default: the shipped content) and names each problem",
       [](ToolContext& ctx, const CommandArgs& args) {
         CommandArgs words{"check"};
         words.insert(words.end(), args.begin(), args.end());
         // The checker's exit codes are the tool's: 0 sound, 1 problems, 2 usage.
         return static_cast<ExitCode>(content::checkCommand(words, ctx.out, ctx.err));
       }},
      {"content", "verify", "content verify [DIR]",
       "compares every quote of DIR (default: the shipped content) with the verse its source "
       "names, in the packaged King James Version or World English Bible, and names each "
       "level that differs",
       [](ToolContext& ctx, const CommandArgs& args) {
         CommandArgs words{"verify"};
         words.insert(words.end(), args.begin(), args.end());
         scripture::Library library = scripture::packagedLibrary();
         // The same exit codes: 0 every quote matches, 1 problems, 2 usage or no texts.
         return static_cast<ExitCode>(scripture::verifyCommand(words, ctx.out, ctx.err, library));
       }},
  };
  return kTable;
}

}  // namespace lq::tool
