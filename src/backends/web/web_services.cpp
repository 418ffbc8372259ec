/*
 * Puts the page's functions behind the game's platform interfaces, turning texts into pointers and
 * lengths and the page's codes into results. Reminders and sound may have to wait for the player,
 * so their classes remember what was wanted: permission() arms a waiting reminder once it is
 * allowed, and unlocked() makes the clips that sources already asked for. Clips made ahead pass
 * from ahead_ to handing_ and on to the page a part at a time, and prepare() can take one over at
 * either stage.
 */
#include "backends/web/web_services.h"

#include <ctime>
#include <limits>
#include <optional>

#include <cstdlib>

#include <fmt/format.h>

#include "backends/sdl/synth.h"
#include "backends/web/js_bridge.h"
#include "platform/link_policy.h"
#include "platform/utf8.h"

namespace lq::web {

void ConsoleLog::info(std::string_view line) {
  if (verbose_) lq_console(0, line.data(), static_cast<int>(line.size()));
}

void ConsoleLog::error(std::string_view line) {
  lq_console(1, line.data(), static_cast<int>(line.size()));
}

namespace {
std::string storageError(int code) {
  switch (code) {
    case 0:
      return {};
    case 1:
      return "the browser's storage is full";
    case 3:
      return "the game is open in another tab";
    // Takes code 2 and also any unknown code, so an unexpected answer counts as a failed write and
    // not as success.
    default:
      return "the browser's storage cannot be used";
  }
}
}  // namespace

std::optional<std::string> PageStorage::read(std::string_view key) const {
  int length = 0;
  // The key is copied into a string because a string_view need not end in a NUL, which the page's
  // side relies on.
  char* text = lq_storage_read(std::string(key).c_str(), &length);
  if (!text) return std::nullopt;
  // Built from the length, so a NUL inside the text does not cut it short. The copy must be made
  // before the buffer is freed.
  std::string out(text, static_cast<std::size_t>(length));
  std::free(text);
  return out;
}

std::string PageStorage::write(std::string_view key, std::string_view value) {
  const std::string v(value);
  return storageError(
      lq_storage_write(std::string(key).c_str(), v.c_str(), static_cast<int>(v.size())));
}

std::string PageStorage::copy(std::string_view from, std::string_view to) {
  return storageError(lq_storage_copy(std::string(from).c_str(), std::string(to).c_str()));
}

void showStoreNotice(StoreNotice notice) {
  lq_storage_notice(notice == StoreNotice::KeptAside ? 0 : 1);
}

void WebClipboard::setText(std::string_view text) {
  // Malformed UTF-8 would reach the page as U+FFFD anyway; say so, as the desktop does.
  local_ = utf8::isValid(text) ? std::string(text) : utf8::encode(utf8::decode(text));
  if (local_.size() != text.size() || local_ != text) {
    log_.info("clipboard text held malformed UTF-8; it was cleaned");
  }
  lq_clipboard_write(local_.data(), static_cast<int>(local_.size()));
}

void WebLinks::open(std::string_view url) {
  const LinkCheck check = checkLink(url);
  if (check.verdict != LinkVerdict::Allowed) {
    log_.error(fmt::format("not opening a link: {}", check.reason));
    return;
  }
  lq_open_link(url.data(), static_cast<int>(url.size()));
}

void WebHaptics::vibrate() {
  // The page is called first, so each request still reaches it after the log line was said; said_
  // silences only the log.
  if (lq_vibrate(kVibrateMs) != 0 || said_) return;
  said_ = true;
  log_.info("this browser cannot vibrate");
}

std::int32_t WebNotifications::schedule(const LocalNotification& n, std::string_view) {
  wanted_ = n;
  // Ids start at 1, which leaves 0 for "no reminder". A new reminder takes the place of the one
  // before, whose id then reports Unknown.
  pending_ = ++next_;
  armed_ = false;
  arm();
  if (!armed_ && !said_) {
    said_ = true;
    // Joined by hand: this runs as the first screen is made, and the formatter's code would
    // be compiled for it before the first frame.
    log_.info("the reminder \"" + n.title + "\" waits for the player to allow notifications");
  }
  return pending_;
}

// Sets the wanted reminder if it is not set yet and permission is granted (2). It may be called at
// any time and is const because permission() calls it, which is why armed_ is mutable.
void WebNotifications::arm() const {
  if (armed_ || !wanted_ || lq_notify_permission() != 2) return;
  std::tm due{};
  // std::tm counts years from 1900 and months from 0, so March 2031 is 131 and 2.
  due.tm_year = wanted_->fireAt.year - 1900;
  due.tm_mon = wanted_->fireAt.month - 1;
  due.tm_mday = wanted_->fireAt.day;
  due.tm_hour = wanted_->fireAt.hour;
  due.tm_min = wanted_->fireAt.minute;
  due.tm_sec = wanted_->fireAt.second;
  // Lets mktime work out whether summer time applies on that date; a fixed 0 or 1 could move the
  // reminder by an hour.
  due.tm_isdst = -1;
  const std::time_t at = std::mktime(&due);
  // A date mktime cannot convert gives -1 and is dropped below like one already past. A reminder
  // 90 seconds ahead gives 90000.
  const double delayMs = at == -1 ? -1 : std::difftime(at, std::time(nullptr)) * 1000.0;
  if (delayMs < 0) return;
  // Stays false when the page refuses, so the next permission() tries again.
  armed_ = lq_notify_at(wanted_->title.data(), static_cast<int>(wanted_->title.size()),
                        wanted_->text.data(), static_cast<int>(wanted_->text.size()), delayMs) != 0;
}

NotificationStatus WebNotifications::status(std::int32_t id) const {
  return id == pending_ && armed_ ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void WebNotifications::cancelAll() {
  lq_notify_cancel();
  wanted_.reset();
  // next_ is not reset, so an id handed out before is not given to a later reminder.
  pending_ = 0;
  armed_ = false;
}

NotificationPermission WebNotifications::permission() const {
  switch (lq_notify_permission()) {
    case 1:
      return NotificationPermission::NotAsked;
    case 2:
      arm();  // allowed since the reminder was asked for: it is set now
      return NotificationPermission::Granted;
    case 3:
      return NotificationPermission::Denied;
    default:
      return NotificationPermission::Unsupported;
  }
}

void WebNotifications::askPermission() {
  // The answer does not come back here; a later permission() finds it and sets the waiting
  // reminder.
  lq_notify_ask();
}

bool WebAudio::prepare(std::string_view clip) {
  if (!sdl::isKnownClip(clip)) {
    log_.error(fmt::format("unknown sound clip: {}", clip));
    return false;
  }
  // Before sound can play this is true without making the clip; unlocked() calls again for the
  // clips still wanted.
  if (!lq_audio_ready() || uploaded_.contains(clip)) return true;
  const std::string name(clip);
  // The page is asked as well because makeAhead() uploads clips without entering them in
  // uploaded_.
  if (!lq_audio_has(name.c_str())) {
    // Wanted now: what is made of it ahead is finished rather than started over.
    std::optional<std::vector<float>> samples;
    // The whole clip is uploaded below even if some parts have gone over already. Clearing
    // handing_ keeps makeAhead() from sending the rest.
    if (handing_ && handing_->name == clip) {
      samples = std::move(handing_->samples);
      handing_.reset();
    } else if (ahead_ && ahead_->name() == clip) {
      // step() returns true while work is left, so this empty loop runs the clip to its end before
      // take().
      while (ahead_->step(std::numeric_limits<std::size_t>::max())) {
      }
      samples = ahead_->take();
      ahead_.reset();
    } else {
      samples = sdl::synthesiseClip(clip);
    }
    if (!samples) return false;
    lq_audio_upload(name.c_str(), samples->data(), static_cast<int>(samples->size()),
                    sdl::kSampleRate);
  }
  uploaded_.emplace(name);
  return true;
}

void WebAudio::play(int source, std::string_view clip, bool loop, float volume) {
  if (!clip.empty()) {
    if (!prepare(clip)) return;
    // Remembered even while sound is locked, since unlocked() makes its clips from this map.
    wanted_[source] = std::string(clip);
  }
  lq_audio_play(source, std::string(clip).c_str(), loop ? 1 : 0, volume);
}

void WebAudio::pause(int source) {
  lq_audio_pause(source);
}

void WebAudio::playOneShot(int source, std::string_view clip, float volume) {
  if (!lq_audio_ready()) return;  // no sound before the first tap: nothing to catch up on
  if (!prepare(clip)) return;
  lq_audio_one_shot(source, std::string(clip).c_str(), volume);
}

void WebAudio::release(int source) {
  // Without this, unlocked() would still make a clip for a source that is gone.
  wanted_.erase(source);
  lq_audio_release(source);
}

void WebAudio::unlocked() {
  for (const auto& [source, clip] : wanted_) prepare(clip);
}

// Each call does one step: hand over a part, start the next missing clip, or synthesise a slice.
// Handing over comes first, so one clip is finished before another is begun.
WebAudio::Ahead WebAudio::makeAhead(std::size_t budget) {
  auto missing = [](std::string_view clip) { return !lq_audio_has(std::string(clip).c_str()); };
  if (handing_) {
    // With a budget of 4000, a clip of 100000 samples goes in parts of 16000: six calls return
    // More, and the seventh sends the last 4000 and returns Pause.
    auto& h = *handing_;
    // A part a call: the copy on the page's side costs far less a sample than making it.
    const std::size_t count = std::min(h.samples.size() - h.at, budget * 4);
    lq_audio_upload_part(h.name.c_str(), h.samples.data() + h.at, static_cast<int>(count),
                         static_cast<int>(h.at), static_cast<int>(h.samples.size()),
                         sdl::kSampleRate);
    h.at += count;
    if (h.at < h.samples.size()) return Ahead::More;
    handing_.reset();
    return Ahead::Pause;
  }
  if (!ahead_) {
    std::optional<std::string_view> next;
    for (std::string_view clip : sdl::kCueClips) {
      if (missing(clip)) {
        next = clip;
        break;
      }
    }
    // The music is considered only when no cue is missing.
    if (!next && missing(sdl::kMusicClip)) next = sdl::kMusicClip;
    if (!next) return Ahead::Done;
    ahead_ = sdl::ClipSynth::start(*next);
    return ahead_ ? Ahead::Pause : Ahead::Done;
  }
  if (ahead_->step(budget)) return Ahead::More;
  // The name is copied out here because ahead_, which it is read from, is cleared on the next
  // line.
  handing_ = Handing{std::string(ahead_->name()), ahead_->take()};
  ahead_.reset();
  return Ahead::More;
}

}  // namespace lq::web
