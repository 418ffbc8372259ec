/*
 * Turns the arguments of a reset or shortcut command into a function that writes to a store, then
 * runs that function either on the real store or on one in memory. A lookup answers with an empty
 * function and a reason in whyNot when the arguments do not fit, and storeCommand makes that a
 * usage error before it asks for the store. Because the command and its listing run the same
 * function, a change to the writes shows up in both.
 */
#include "tool/reset_commands.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/memory_prefs.h"
#include "progress/resets.h"
#include "tool/value_text.h"

namespace lq::tool {

namespace {

// An empty StoreEffect is how a lookup refuses; callers test for it with !effect. whyNot is
// written only in that case.
StoreEffect noArguments(const CommandArgs& args, std::string& whyNot, StoreEffect effect) {
  if (args.empty()) return effect;
  whyNot = fmt::format("this command takes no arguments, got \"{}\"", args.front());
  return {};
}

// Remembers the order in which keys are first written.
class WriteOrder : public MemoryPrefs {
 public:
  void setInt(std::string_view key, std::int32_t value) override {
    note(key);
    MemoryPrefs::setInt(key, value);
  }
  void setFloat(std::string_view key, float value) override {
    note(key);
    MemoryPrefs::setFloat(key, value);
  }
  void setText(std::string_view key, std::string_view value) override {
    note(key);
    MemoryPrefs::setText(key, value);
  }
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  // The first write fixes a key's place and later ones change only its value: writes to a, b and a
  // again leave keys_ as a, b.
  void note(std::string_view key) {
    if (std::find(keys_.begin(), keys_.end(), key) == keys_.end()) keys_.emplace_back(key);
  }
  std::vector<std::string> keys_;
};

class SilentLog : public Log {
 public:
  void info(std::string_view) override {}
  void error(std::string_view) override {}
};

}  // namespace

EffectLookup fullReset() {
  return [](const CommandArgs& args, std::string& whyNot) {
    return noArguments(args, whyNot, [](Prefs& p, Log& log) {
      resets::resetAllData(p, log);
      resets::clearPlayRecords(p);  // as the game's full reset
    });
  };
}

EffectLookup levelReset() {
  return [](const CommandArgs& args, std::string& whyNot) {
    return noArguments(args, whyNot, [](Prefs& p, Log&) { resets::clearAllLevels(p); });
  };
}

EffectLookup chapterReset() {
  return [](const CommandArgs& args, std::string& whyNot) -> StoreEffect {
    if (args.size() != 1) {
      whyNot = "reset needs one chapter: dawn, mind, resolve, spirit, bonds or signs";
      return {};
    }
    resets::ChapterReset reset = resets::findChapterReset(args[0]);
    if (reset == nullptr) {
      whyNot = fmt::format(
          "no chapter reset for \"{}\"; the chapters with one are dawn, mind, resolve, "
          "spirit, bonds and signs (or use: reset full, reset levels)",
          args[0]);
      return {};
    }
    // The function pointer is captured by value, so the effect stays usable after the arguments it
    // was looked up from are gone.
    return [reset](Prefs& p, Log&) { reset(p); };
  };
}

EffectLookup devShortcut(void (*shortcut)(Prefs&)) {
  return [shortcut](const CommandArgs& args, std::string& whyNot) {
    return noArguments(args, whyNot, [shortcut](Prefs& p, Log&) { shortcut(p); });
  };
}

CommandHandler storeCommand(EffectLookup lookup) {
  return [lookup = std::move(lookup)](ToolContext& ctx, const CommandArgs& args) {
    std::string whyNot;
    const StoreEffect effect = lookup(args, whyNot);
    if (!effect) {
      ctx.fail(whyNot);
      return ExitCode::Usage;
    }
    ExitCode refused;
    // storeToChange assigns refused before anything else, so it holds a real code whenever the
    // result is nullptr.
    auto* prefs = ctx.storeToChange(refused);
    if (prefs == nullptr) return refused;
    effect(*prefs, ctx.log());
    return ctx.save() ? ExitCode::Ok : ExitCode::Failed;
  };
}

std::vector<std::string> describeWrites(const StoreEffect& effect) {
  WriteOrder store;
  SilentLog log;
  effect(store, log);
  std::vector<std::string> lines;
  for (const std::string& key : store.keys()) {
    const auto value = store.find(key);
    // keys_ only grows, so a key that was written and later removed is still in it but has no
    // final value to list.
    if (!value) continue;
    lines.push_back(fmt::format("{} = {} ({})", key, listedText(*value), kindName(kindOf(*value))));
  }
  return lines;
}

}  // namespace lq::tool
