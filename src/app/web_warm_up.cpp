#include "app/web_warm_up.h"

#include <optional>
#include <string>

#include "app/desktop_services.h"
#include "app/game_setup.h"
#include "backends/headless/recorders.h"
#include "platform/button.h"
#include "platform/memory_prefs.h"
#include "platform/platform.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/field_name.h"
#include "screens/screen_names.h"
#include "services/house_ads.h"

namespace lq::app {

namespace {
// A frame of the throwaway game: long, so that its transitions and its panel's entrance
// are over in a few calls.
constexpr float kStep = 0.1f;
// Frames allowed to each stage before the warm-up gives up.
constexpr int kStageFrames = 200;
constexpr std::string_view kChapter = "begin";
}  // namespace

struct WarmUp::Game {
  Game(const content::Content& content, const Prefs& player)
      : platform{prefs,     log,   random, clock,         audio, haptics,
                 clipboard, links, ads,    notifications, online} {
    // The player's language, so that nothing here switches the page's; the first level
    // open, as after the tutorial.
    const std::string language = player.getText(keys::kLanguage, "");
    if (!language.empty()) prefs.setText(keys::kLanguage, language);
    prefs.setInt(keys::kGameStage, 1);
    prefs.setText(keys::kBeginLock, "unlocked");
    session.emplace(platform, content, ads);
  }

  Runtime& rt() { return session->runtime(); }

  MemoryPrefs prefs;
  headless::RecordingLog log;
  headless::ScriptedRandom random;
  SystemClock clock;
  headless::RecordingAudio audio;
  headless::RecordingHaptics haptics;
  headless::RecordingClipboard clipboard;
  headless::RecordingLinks links;
  headless::RecordingNotifications notifications;
  headless::RecordingOnline online;
  services::HouseAds ads{log};
  Platform platform;
  std::optional<GameSession> session;
};

WarmUp::WarmUp(const content::Content& content, const Prefs& player)
    : game_(std::make_unique<Game>(content, player)) {}

WarmUp::~WarmUp() = default;

bool WarmUp::step() {
  if (!game_) return false;
  Runtime& rt = game_->rt();
  auto next = [this] {
    ++stage_;
    frames_ = 0;
  };
  auto board = [&rt]() -> puzzle::instantiateInputField* {
    ScreenObject* root = rt.screenRoot();
    return root ? root->getComponentInChildren<puzzle::instantiateInputField>() : nullptr;
  };
  switch (stage_) {
    case 0:  // the chapter screen
      if (game_->session->start(screens::names::chapterScreen(kChapter))) {
        game_.reset();
        return false;
      }
      next();
      break;
    case 1: {  // its first level, pressed once its button is there
      ScreenObject* root = rt.screenRoot();
      ScreenObject* o = root ? root->find(screens::names::levelButton(1)) : nullptr;
      if (auto* b = o ? o->getComponent<Button>() : nullptr; b && frames_ > 5) {
        b->activate();
        next();
      }
      break;
    }
    case 2:  // the board, once the transition is over
      if (rt.currentScreen() == screens::names::kPuzzle && board() && frames_ > 10) next();
      break;
    case 3: {  // a letter a frame, each typed as a player types it, until the solve
      puzzle::instantiateInputField* b = board();
      if (!b) break;
      if (b->solved()) {
        next();
        break;
      }
      for (puzzle::keyboardStop* f : b->liveFields()) {
        if (!f->editable() || !f->text().empty()) continue;
        const char32_t letter = puzzle::correctCharacter(puzzle::letterKey(f->owner().name()));
        f->activateForTyping();
        f->select();
        rt.key({KeyEvent::Key::Letter, letter});
        break;
      }
      break;
    }
    default:  // the celebration and the completed panel coming in
      if (frames_ > 40) {
        game_.reset();
        return false;
      }
      break;
  }
  rt.step(kStep);
  if (++frames_ > kStageFrames) {
    game_.reset();
    return false;
  }
  return true;
}

}  // namespace lq::app
