#include "tool/tool_context.h"

#include <fmt/format.h>
#include <chrono>
#include <thread>

namespace lq::tool {

void StreamLog::info(std::string_view line) {
  if (verbose_) err_ << "lumenquill-tool: " << line << '\n';
}

void StreamLog::error(std::string_view line) {
  err_ << "lumenquill-tool: " << line << '\n';
}

ToolContext::ToolContext(std::ostream& o, std::ostream& e, sqlite::StoreLocation where,
                         bool verbose)
    : out(o), err(e), where_(std::move(where)), log_(e, verbose) {}

sqlite::SqlitePrefs* ToolContext::store() {
  if (store_) return store_.get();
  auto file = sqlite::storeFile(where_);
  if (!file) {
    fail("no data folder is known: pass --data-dir DIR, or set XDG_DATA_HOME or HOME");
    return nullptr;
  }
  store_ = std::make_unique<sqlite::SqlitePrefs>(*file, log_);
  return store_.get();
}

sqlite::SqlitePrefs* ToolContext::storeToChange(ExitCode& refused) {
  refused = ExitCode::Failed;
  const auto file = sqlite::storeFile(where_);
  if (file && !lock_.owned()) {
    // Another command of this tool holds the folder for a moment only; a game answers on
    // its socket and holds it for as long as it runs.
    using namespace std::chrono_literals;
    const std::filesystem::path dir = file->parent_path();
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (lock_.take(dir) == sqlite::Claim::Held) {
      if (sqlite::knockOnOwner(dir, false, 0ms) == sqlite::Answer::Game ||
          std::chrono::steady_clock::now() >= until) {
        fail(fmt::format(
            "Lumenquill is running on {} and owns its saved data; close the game and try "
            "again (nothing was changed)",
            dir.string()));
        refused = ExitCode::Busy;
        return nullptr;
      }
      std::this_thread::sleep_for(50ms);
    }
  }
  return store();
}

bool ToolContext::save() {
  auto* prefs = store();
  if (prefs == nullptr) return false;
  prefs->persistNow();
  if (prefs->isSaved()) return true;
  // The store has already logged the reason; say plainly that nothing was saved.
  fail(fmt::format("the change was not saved to {}", prefs->file().string()));
  return false;
}

void ToolContext::fail(std::string_view message) {
  err << "lumenquill-tool: " << message << '\n';
}

}  // namespace lq::tool
