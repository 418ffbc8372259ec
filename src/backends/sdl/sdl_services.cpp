/*
 * Carries clipboard and link requests to SDL, and vibration requests to the log. Clipboard writes
 * are cleaned first, then go to SDL until it refuses one; from then on a flag keeps both writes
 * and reads on a string held in the object. A link reaches the opener unless the policy check
 * rejects it.
 */
#include "backends/sdl/sdl_services.h"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>

#include "backends/sdl/link_policy.h"
#include "platform/utf8.h"

namespace lq::sdl {

std::string clipboardText(std::string_view text, TextChange& change) {
  std::string clean = utf8::isValid(text) ? std::string(text) : utf8::encode(utf8::decode(text));
  change =
      clean.size() != text.size() || clean != text ? TextChange::Cleaned : TextChange::Unchanged;
  const auto before = clean.size();
  std::erase(clean, '\0');  // SDL takes C strings: a NUL would cut the text short
  // Only raises the flag, so an earlier Cleaned stays: "a\0b" is valid UTF-8 and gets here as
  // Unchanged, then shrinks from 3 bytes to 2.
  if (clean.size() != before) change = TextChange::Cleaned;
  return clean;
}

void SdlClipboard::setText(std::string_view text) {
  TextChange change = TextChange::Unchanged;
  std::string clean = clipboardText(text, change);
  if (change == TextChange::Cleaned)
    log_.error("clipboard text was not clean UTF-8; bad bytes were replaced");
  if (!useLocal_ && SDL_SetClipboardText(clean.c_str()) != 0) {
    log_.error(
        fmt::format("no system clipboard ({}); keeping the text in the game", SDL_GetError()));
    useLocal_ = true;
  }
  local_ = std::move(clean);
}

void SdlClipboard::copy(std::string_view text, CopyDone done) {
  setText(text);
  // The callback runs before copy() returns; an empty one is skipped.
  if (done) done(useLocal_ ? CopyResult::Refused : CopyResult::Copied);
}

std::string SdlClipboard::text() const {
  if (useLocal_) return local_;
  // SDL allocates this string, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> got(SDL_GetClipboardText(), &SDL_free);
  return got ? std::string(got.get()) : std::string();
}

// SDL_OpenURL returns 0 on success, which becomes the opener's true.
SdlLinks::SdlLinks(Log& log)
    : SdlLinks(log, [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

void SdlLinks::open(std::string_view url) {
  const LinkCheck check = checkLink(url);
  if (check.verdict == LinkVerdict::Rejected) {
    log_.error(fmt::format("link not opened: {}", check.reason));
    return;
  }
  log_.info(fmt::format("opening link {}", url));
  if (!opener_(std::string(url)))
    log_.error(fmt::format("could not open link {}: {}", url, SDL_GetError()));
}

void SdlHaptics::vibrate() {
  log_.info("vibrate (a desktop has nothing to vibrate)");
}

}  // namespace lq::sdl
