#include "backends/web/web_prefs.h"

#include <fmt/format.h>

#include "backends/web/prefs_codec.h"

namespace lq::web {

namespace {
// More damaged items than this means something keeps breaking the store; the newest
// then replaces the last one instead of filling the quota.
constexpr int kMaxDamagedItems = 20;
}  // namespace

WebPrefs::WebPrefs(KeyValueStorage& storage, Log& log) : storage_(storage), log_(log) {
  load();
}

void WebPrefs::load() {
  const std::optional<std::string> text = storage_.read(kStoreItem);
  if (!text) return;  // a first visit
  DecodedStore decoded = decodeStore(*text);
  for (const std::string& p : decoded.problems) log_.error(fmt::format("saved progress: {}", p));
  if (decoded.newerVersion != 0) {
    readOnly_ = true;
    notices_.push_back(StoreNotice::NewerVersion);
    log_.error(fmt::format("\"{}\" is left as it is; progress made now is not saved", kStoreItem));
    return;
  }
  for (const PrefEntry& e : decoded.entries) values_.set(e.key, e.value);
  asideWhole_ = decoded.unreadable;
  if (!decoded.unreadable && !decoded.damaged.empty()) aside_ = std::move(decoded.damaged);
  if (asideWhole_ || aside_) keepAside();
  // What was read is written back clean at the first frame's end.
  if (decoded.unreadable || !decoded.damaged.empty()) dirty_ = true;
}

bool WebPrefs::keepAside() {
  int n = 1;
  while (n < kMaxDamagedItems &&
         storage_.read(fmt::format("{}{}", kDamagedItemPrefix, n)).has_value())
    ++n;
  const std::string item = fmt::format("{}{}", kDamagedItemPrefix, n);
  // The whole item is copied as stored, so nothing of it (a NUL, odd characters) is lost
  // on a way through the program.
  const std::string error =
      asideWhole_ ? storage_.copy(kStoreItem, item) : storage_.write(item, *aside_);
  if (error.empty()) {
    log_.error(
        fmt::format("what could not be read is kept under \"{}\"; the game goes on "
                    "without it",
                    item));
    aside_.reset();
    asideWhole_ = false;
    notices_.push_back(StoreNotice::KeptAside);
    return true;
  }
  // Until it is kept aside the original is not overwritten; the next commit tries again.
  if (!failing_) {
    log_.error(
        fmt::format("cannot keep the unreadable progress aside ({}); \"{}\" is left "
                    "untouched for now",
                    error, kStoreItem));
  }
  failing_ = true;
  return false;
}

void WebPrefs::setInt(std::string_view key, std::int32_t value) {
  values_.setInt(key, value);
  dirty_ = true;
}

void WebPrefs::setFloat(std::string_view key, float value) {
  values_.setFloat(key, value);
  dirty_ = true;
}

void WebPrefs::setText(std::string_view key, std::string_view value) {
  values_.setText(key, value);
  dirty_ = true;
}

void WebPrefs::deleteAll() {
  values_.deleteAll();
  dirty_ = true;
}

void WebPrefs::commit() {
  if (!dirty_ || readOnly_) return;
  if ((asideWhole_ || aside_) && !keepAside()) return;
  const std::string error = storage_.write(kStoreItem, encodeStore(values_.entries()));
  if (!error.empty()) {
    if (!failing_) log_.error(fmt::format("cannot save progress: {}; trying again", error));
    failing_ = true;
    return;
  }
  if (failing_) log_.info("progress saved again");
  failing_ = false;
  dirty_ = false;
}

}  // namespace lq::web
