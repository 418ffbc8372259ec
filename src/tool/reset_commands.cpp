#include "tool/reset_commands.h"

#include <fmt/format.h>

#include "progress/resets.h"

namespace lq::tool {

namespace {

ExitCode runOnStore(ToolContext& ctx, const std::function<void(Prefs&)>& op) {
  auto* prefs = ctx.store();
  if (prefs == nullptr) return ExitCode::Failed;
  op(*prefs);
  return ctx.save() ? ExitCode::Ok : ExitCode::Failed;
}

ExitCode noArgs(ToolContext& ctx, const CommandArgs& args, std::string_view what) {
  ctx.fail(fmt::format("{} takes no arguments, got \"{}\"", what, args.front()));
  return ExitCode::Usage;
}

}  // namespace

ExitCode resetFull(ToolContext& ctx, const CommandArgs& args) {
  if (!args.empty()) return noArgs(ctx, args, "reset full");
  return runOnStore(ctx, [&](Prefs& p) { resets::resetAllData(p, ctx.log()); });
}

ExitCode resetLevels(ToolContext& ctx, const CommandArgs& args) {
  if (!args.empty()) return noArgs(ctx, args, "reset levels");
  return runOnStore(ctx, [](Prefs& p) { resets::clearAllLevels(p); });
}

ExitCode resetChapter(ToolContext& ctx, const CommandArgs& args) {
  if (args.size() != 1) {
    ctx.fail("reset needs one chapter: dawn, mind, resolve, spirit, bonds or signs");
    return ExitCode::Usage;
  }
  auto reset = resets::findChapterReset(args[0]);
  if (reset == nullptr) {
    ctx.fail(fmt::format(
        "no chapter reset for \"{}\"; the chapters with one are dawn, mind, resolve, spirit, "
        "bonds and signs (or use: reset full, reset levels)",
        args[0]));
    return ExitCode::Usage;
  }
  return runOnStore(ctx, reset);
}

CommandHandler devShortcut(void (*shortcut)(Prefs&)) {
  return [shortcut](ToolContext& ctx, const CommandArgs& args) {
    if (!args.empty()) return noArgs(ctx, args, "dev shortcuts");
    return runOnStore(ctx, shortcut);
  };
}

}  // namespace lq::tool
