#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/clipboard.h"
#include "platform/haptics.h"
#include "platform/links.h"
#include "platform/log.h"

namespace lq::sdl {

// The system clipboard through SDL. Text is cleaned first (malformed UTF-8 becomes
// U+FFFD, NUL characters are dropped, both logged) so what the player pastes elsewhere
// is what the game showed. When SDL has no clipboard (no video driver) the text is
// kept in the game, so copy and paste inside it still work.
class SdlClipboard : public Clipboard {
 public:
  explicit SdlClipboard(Log& log) : log_(log) {}
  void setText(std::string_view text) override;
  std::string text() const override;
  // Refused when the system has no clipboard (the text is still kept in the game).
  void copy(std::string_view text, CopyDone done) override;

 private:
  Log& log_;
  std::string local_;
  bool useLocal_ = false;
};

// Text safe to hand to the system clipboard, and whether it had to be changed.
enum class TextChange { Unchanged, Cleaned };
std::string clipboardText(std::string_view text, TextChange& change);

// Opens allowed links with the system's handler (SDL_OpenURL, which starts no shell);
// refuses anything else with an error line. The opener can be replaced for tests.
class SdlLinks : public Links {
 public:
  using Opener = std::function<bool(const std::string& url)>;
  explicit SdlLinks(Log& log);
  SdlLinks(Log& log, Opener opener) : log_(log), opener_(std::move(opener)) {}
  void open(std::string_view url) override;

 private:
  Log& log_;
  Opener opener_;
};

// A desktop has nothing to vibrate: the request is written to the log.
class SdlHaptics : public Haptics {
 public:
  explicit SdlHaptics(Log& log) : log_(log) {}
  void vibrate() override;

 private:
  Log& log_;
};

}  // namespace lq::sdl
