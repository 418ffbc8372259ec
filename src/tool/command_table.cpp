/*
 * Builds the one list that ties each subcommand's words and help text to the code that runs it.
 * Store commands point at a handler directly or wrap a set of fixed writes with storeCommand,
 * while the content commands adapt their arguments for checkers that live elsewhere. The table is
 * built once and handed out as a view, so callers share the same entries.
 */
#include "tool/command_table.h"

#include "content/check_command.h"
#include "content/lint_command.h"
#include "progress/resets.h"
#include "scripture/verify_command.h"
#include "tool/prefs_commands.h"
#include "tool/reset_commands.h"

namespace lq::tool {

// The order of the rows is what --help shows, so moving a row changes the help. Rows that only
// write fixed values name the same lookup twice, once inside storeCommand to run it and once as
// `writes` for the help; both must change together, or the help lists other writes than the
// command makes. "reset chapter" and "reset *" share a lookup in this way too.
std::span<const Command> commandTable() {
  // Static, because the returned span only points into the vector and would dangle if the vector
  // were local to the call. It is built on the first call and is const from then on.
  static const std::vector<Command> kTable = {
      {"prefs", "list", "prefs list",
       "prints every key, its kind and its value, one per line, sorted by key (texts quoted); "
       "changes nothing",
       prefsList},
      {"prefs", "get", "prefs get KEY",
       "prints the key's value as it is (exit 3 when missing); changes nothing", prefsGet},
      {"prefs", "set", "prefs set KEY VALUE --int|--float|--text",
       "stores one value of the given kind under KEY and changes nothing else", prefsSet},
      {"prefs", "delete-all", "prefs delete-all", "removes every key (the first-launch state)",
       prefsDeleteAll},
      {"prefs", "export", "prefs export FILE",
       "writes every key with its kind as JSON to FILE, replacing it whole (- for standard "
       "output); a symbolic link at FILE is replaced by the file, its target left as it was; "
       "the store is unchanged",
       prefsExport},
      {"prefs", "import", "prefs import FILE [--merge]",
       "replaces the store with a JSON export (--merge keeps keys the file does not name); "
       "a bad file changes nothing",
       prefsImport},
      {"reset", "full", "reset full",
       "coins 200, trials 1000, settings, screen flow and counters back to their start, the "
       "level reset, reward, follow and rating markers emptied; keeps hint stocks and the "
       "levels of begin and rise",
       storeCommand(fullReset()), fullReset()},
      {"reset", "levels", "reset levels",
       "clears the levels of every chapter but begin and rise and the bookmarks of every "
       "chapter, locks every chapter but begin and rise, sets playerlevel, xp, darkMode and "
       "ShowFieldsUnder to 0",
       storeCommand(levelReset()), levelReset()},
      {"reset", "chapter", "reset chapter CHAPTER", "the same as reset CHAPTER",
       storeCommand(chapterReset()), chapterReset()},
      {"reset", "*", "reset CHAPTER",
       "clears one chapter's levels and bookmarks (its lock stays): dawn, mind, resolve, "
       "spirit, bonds or signs",
       storeCommand(chapterReset()), chapterReset()},
      {"dev", "add10dawn", "dev add10dawn", "stores dawnlevel with levels 1 to 11 completed",
       storeCommand(devShortcut(&resets::add10DawnLevel)), devShortcut(&resets::add10DawnLevel)},
      {"dev", "add10mind", "dev add10mind", "stores mindlevel with levels 1 to 11 completed",
       storeCommand(devShortcut(&resets::add10MindLevel)), devShortcut(&resets::add10MindLevel)},
      {"dev", "add25mind", "dev add25mind", "stores mindlevel with levels 1 to 26 completed",
       storeCommand(devShortcut(&resets::add25MindLevel)), devShortcut(&resets::add25MindLevel)},
      {"dev", "add50mind", "dev add50mind", "stores mindlevel with all 50 levels completed",
       storeCommand(devShortcut(&resets::add50MindLevel)), devShortcut(&resets::add50MindLevel)},
      {"content", "check", "content check [--language CODE] [DIR]",
       "checks every chapter file of DIR (default: the shipped content, or the book of the "
       "language CODE: es) and prints each problem; writes nothing",
       [](ToolContext& ctx, const CommandArgs& args) {
         // The checker is given its own name as the first word, and the handler's arguments do not
         // include it, so it is put back in front: the arguments "--language es" become "check
         // --language es".
         CommandArgs words{"check"};
         words.insert(words.end(), args.begin(), args.end());
         // The checker's exit codes are the tool's: 0 sound, 1 problems, 2 usage.
         return static_cast<ExitCode>(content::checkCommand(words, ctx.out, ctx.err));
       }},
      {"content", "lint", "content lint [--language CODE] [DIR]",
       "reads every chapter of DIR (default: the shipped content, or the book of the language "
       "CODE: es) in opening order and names "
       "each level that breaks an editorial rule, less the reviewed exceptions; writes nothing",
       [](ToolContext& ctx, const CommandArgs& args) {
         // The word names the linter's own command here; the user's arguments follow in the order
         // they were typed.
         CommandArgs words{"lint"};
         words.insert(words.end(), args.begin(), args.end());
         // 0 clean, 1 findings, 2 usage, like the check.
         return static_cast<ExitCode>(content::lintCommand(words, ctx.out, ctx.err));
       }},
      {"content", "verify", "content verify [--language CODE] [DIR]",
       "compares every quote of DIR (default: the shipped content, or the book of the "
       "language CODE: es) with the verse its source names, in the packaged King James "
       "Version, World English Bible or Reina-Valera 1909, and names each level that "
       "differs; writes nothing",
       [](ToolContext& ctx, const CommandArgs& args) {
         // Same shape as the two commands above, with one more input: the texts to compare
         // against.
         CommandArgs words{"verify"};
         words.insert(words.end(), args.begin(), args.end());
         // Loaded inside the handler, so listing the table or running another command does not
         // load the texts. The local variable outlives the call that uses it.
         scripture::Library library = scripture::packagedLibrary();
         // The same exit codes: 0 every quote matches, 1 problems, 2 usage or no texts.
         return static_cast<ExitCode>(scripture::verifyCommand(words, ctx.out, ctx.err, library));
       }},
  };
  // The vector converts to a span over its elements without copying a row.
  return kTable;
}

}  // namespace lq::tool
