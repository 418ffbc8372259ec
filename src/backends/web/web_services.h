#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/synth.h"
#include "backends/web/web_prefs.h"
#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/haptics.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/notifications.h"

// The page's services behind the platform interfaces.
namespace lq::web {

// Log lines on the browser console: errors as errors, information lines only when asked
// for (the page's address has ?verbose).
class ConsoleLog : public Log {
 public:
  explicit ConsoleLog(bool verbose) : verbose_(verbose) {}
  void info(std::string_view line) override;
  void error(std::string_view line) override;

 private:
  bool verbose_;
};

// The page's store: IndexedDB held in memory, owned by one tab (shell/store.js).
class PageStorage : public KeyValueStorage {
 public:
  std::optional<std::string> read(std::string_view key) const override;
  std::string write(std::string_view key, std::string_view value) override;
  std::string copy(std::string_view from, std::string_view to) override;
};

// Shows a notice about the store on the page.
void showStoreNotice(StoreNotice notice);

// The async clipboard API. Writing is fire-and-forget (the browser may refuse outside a
// tap); the text stays in the game too, so copy and paste inside it always work.
class WebClipboard : public Clipboard {
 public:
  explicit WebClipboard(Log& log) : log_(log) {}
  void setText(std::string_view text) override;
  std::string text() const override { return local_; }

 private:
  Log& log_;
  std::string local_;
};

// Allowed links (the desktop's own policy) open in a new tab, without access back to
// the game's page.
class WebLinks : public Links {
 public:
  explicit WebLinks(Log& log) : log_(log) {}
  void open(std::string_view url) override;

 private:
  Log& log_;
};

// navigator.vibrate where the browser has it; said once where it does not.
class WebHaptics : public Haptics {
 public:
  static constexpr int kVibrateMs = 40;
  explicit WebHaptics(Log& log) : log_(log) {}
  void vibrate() override;

 private:
  Log& log_;
  bool said_ = false;
};

// The Notification API. A page cannot reach the player once it is closed (there is no
// server to push from), so the reminder is shown only if the page is still open when it
// is due, and only once the player allowed notifications from a press on the about
// screen; otherwise requests are answered and noted once in the log.
class WebNotifications : public Notifications {
 public:
  explicit WebNotifications(Log& log) : log_(log) {}
  void registerChannel(const NotificationChannel&) override {}
  std::int32_t schedule(const LocalNotification& n, std::string_view channel) override;
  NotificationStatus status(std::int32_t id) const override;
  void cancelAll() override;
  NotificationPermission permission() const override;
  void askPermission() override;

 private:
  void arm() const;

  Log& log_;
  std::int32_t next_ = 0;
  std::int32_t pending_ = 0;
  std::optional<LocalNotification> wanted_;
  mutable bool armed_ = false;
  bool said_ = false;
};

// WebAudio. Browsers start sound only after a tap, so until then the wanted state of
// each source is kept on the page and started at the first tap; clips are synthesised
// here (the desktop's synthesiser) when first needed once sound can play.
class WebAudio : public Audio {
 public:
  explicit WebAudio(Log& log) : log_(log) {}
  void play(int source, std::string_view clip, bool loop, float volume) override;
  void pause(int source) override;
  void playOneShot(int source, std::string_view clip, float volume) override;
  void release(int source) override;

  // Sound has become possible (the first tap): the clips the sources want are made now.
  void unlocked();
  // Does about `budget` samples' worth of work on the next clip not made yet (the cues
  // first, then the music), so that none has to be made in the frame that first plays it;
  // Done once every clip is there. The page calls it while it is idle, in slices short
  // enough to keep a frame; Pause after a step that is a long one of its own (a clip's
  // buffer taken, a clip handed to the page), so the page ends its idle time there.
  enum class Ahead { Done = 0, More = 1, Pause = 2 };
  Ahead makeAhead(std::size_t budget);

 private:
  // False for an unknown clip (logged). Makes the clip when sound can play.
  bool prepare(std::string_view clip);

  Log& log_;
  std::map<int, std::string> wanted_;  // each source's own clip
  std::set<std::string, std::less<>> uploaded_;
  std::optional<sdl::ClipSynth> ahead_;  // the clip being made ahead, part way
  // A clip made ahead, being handed to the page a part at a time.
  struct Handing {
    std::string name;
    std::vector<float> samples;
    std::size_t at = 0;
  };
  std::optional<Handing> handing_;
};

}  // namespace lq::web
