// The web page's program: the same game session as the desktop's, on the page's canvas,
// storage and services, driven by the browser's animation frames. The page calls the
// exported lq_web_* functions for its events.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/board_report.h"
#include "app/daily_report.h"
#include "app/desktop_services.h"
#include "app/game_setup.h"
#include "app/spoken_book.h"
#include "app/state_dump.h"
#include "app/web_warm_up.h"
#include "backends/web/browser_keys.h"
#include "backends/web/canvas_renderer.h"
#include "backends/web/js_bridge.h"
#include "backends/web/reader_codec.h"
#include "backends/web/web_prefs.h"
#include "backends/web/web_services.h"
#include "backends/web/web_share.h"
#include "content/book.h"
#include "content/chapter_table.h"
#include "content/content_folder.h"
#include "content/content_pack.h"
#include "content/problem.h"
#include "content/shipped_pack.h"
#include "platform/language_choice.h"
#include "platform/motion.h"
#include "platform/share.h"
#include "platform/tr.h"
#include "progress/language_prefs.h"
#include "progress/language_setting.h"
#include "screens/reader_mirror.h"
#include "services/house_ads.h"

// The browser's languages, best first, one a line (navigator.languages).
EM_JS(void, lq_browser_languages, (char* out, int size), {
  var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                               : [navigator.language || ""];
  stringToUTF8(list.join("\n"), out, size);
});
// The page says which language it is in, for the browser and screen readers.
// clang-format off
EM_JS(void, lq_page_language, (const char* code), {
  var lang = UTF8ToString(code);
  /* Only a change is written: the page says English as it comes, and a write would make
     the browser style the page and look at the manifest again before the first frame. */
  if (document.documentElement.lang !== lang) document.documentElement.lang = lang;
  /* The installed app's name and description in the same language. */
  var link = document.querySelector('link[rel="manifest"]');
  var manifest = lang === "en" ? "manifest.webmanifest" : "manifest." + lang + ".webmanifest";
  if (link && link.getAttribute("href") !== manifest) link.setAttribute("href", manifest);
});
// clang-format on

namespace lq::app {
namespace {

std::vector<std::string> browserLanguages() {
  std::vector<char> buffer(1024, '\0');
  lq_browser_languages(buffer.data(), static_cast<int>(buffer.size()));
  std::vector<std::string> codes;
  std::string_view rest(buffer.data());
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (end != 0) codes.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return codes;
}

void showPageLanguage(Language language) {
  lq_page_language(std::string(languageCode(language)).c_str());
}

// A long stall (a hidden tab, a debugger) counts as one ordinary long frame.
constexpr float kMaxStep = 0.1f;

struct WebWorld {
  explicit WebWorld(bool verbose)
      : log(verbose),
        prefs(storage, log),
        progress(prefs, progress::applyLanguageSetting(prefs)),
        clipboard(log),
        links(log),
        haptics(log),
        audio(log),
        ads(log),
        notifications(log),
        online(log, queue, "the web page"),
        platform{progress,  log,   random, clock,         audio, haptics,
                 clipboard, links, ads,    notifications, online} {}

  web::ConsoleLog log;
  web::PageStorage storage;
  web::WebPrefs prefs;
  // The store as the language spoken sees it: the game's every read and write go through.
  progress::LanguagePrefs progress;
  SystemRandom random;
  SystemClock clock;
  web::WebClipboard clipboard;
  web::WebLinks links;
  web::WebHaptics haptics;
  web::WebAudio audio;
  MainThreadQueue queue;
  services::HouseAds ads;
  web::WebNotifications notifications;
  DesktopOnline online;
  Platform platform;
};

// How long the game's frames take on the main thread (step and drawing), for the
// browser run that measures the budgets.
struct FrameTimes {
  static constexpr std::size_t kKept = 2000;
  long frames = 0;
  std::vector<double> drawnMs;  // of the frames that drew, the first kKept
  void reset() {
    frames = 0;
    drawnMs.clear();
  }
};

// The screen reader's view goes to the page's mirror elements.
class WebReader : public ReaderOutput {
 public:
  void show(std::string_view screen, const std::vector<ReaderNode>& nodes) override {
    const std::string json = web::readerJson(screen, nodes);
    lq_reader_show(json.data(), static_cast<int>(json.size()));
  }
  void announce(std::string_view text) override {
    lq_reader_announce(text.data(), static_cast<int>(text.size()));
  }
};

// Another language's book, unpacked from the page's own pack the first time it is spoken.
std::optional<content::Content> packedBook(Language language) {
  const std::string_view pack = content::shippedPack(language);
  const auto files = content::packedFiles(pack);
  std::optional<content::Content> book =
      files ? content::unpackContent(pack, *files) : std::nullopt;
  if (book) content::markLanguage(*book, language);
  return book;
}

struct WebGame {
  WebGame(bool verbose, content::Content loaded)
      : world(verbose),
        book(std::move(loaded), world.progress, packedBook, world.log),
        session(world.platform, book.shown(), world.ads) {
    book.follow(session.runtime());
  }

  WebWorld world;
  SpokenBook book;
  GameSession session;
  web::CanvasRenderer renderer;
  DrawList shown;
  bool changed = true;
  double lastMs = 0;
  FrameTimes times;
  WebReader reader;
  screens::ReaderMirror* mirror = nullptr;
  std::string state;  // the last lq_web_state answer, kept for the page to read
  web::WebShare share{[this](std::function<void()> fn) { world.queue.post(std::move(fn)); }};
};

std::unique_ptr<WebGame> game;

// Work for the task after a frame, once the frame is on its way to the screen: the store's
// write of what the frame changed. The frame then costs only its step and its drawing.
std::vector<std::function<void()>> afterFrame;

void runAfterFrame(void*) {
  std::vector<std::function<void()>> work = std::exchange(afterFrame, {});
  for (const auto& fn : work) fn();
}

void afterThisFrame(std::function<void()> fn) {
  if (afterFrame.empty()) emscripten_async_call(runAfterFrame, nullptr, 0);
  afterFrame.push_back(std::move(fn));
}

// Work for the page's next idle moment between frames (at the latest kIdleWaitMs later):
// the screen reader's mirror, which a busy stretch of frames (the solve, a panel coming
// in) need not wait for.
constexpr int kIdleWaitMs = 200;
std::vector<std::function<void()>> whenIdle;

void runWhenIdle(void*) {
  std::vector<std::function<void()>> work = std::exchange(whenIdle, {});
  for (const auto& fn : work) fn();
}

void atIdle(std::function<void()> fn) {
  if (whenIdle.empty()) lq_when_idle(runWhenIdle, nullptr, kIdleWaitMs);
  whenIdle.push_back(std::move(fn));
}

// The first level played once on a throwaway game while the page is idle, a frame at a
// time, so that the player's first letter and solve run code already compiled. Dropped
// when the language changes (its book is then the other one).
constexpr int kWarmUpWaitMs = 5000;
std::unique_ptr<WarmUp> warmUp;
bool warmUpStale = false;

void warmUpStep(void*) {
  if (!game || warmUpStale) {
    warmUp.reset();
    return;
  }
  if (!warmUp) {
    warmUp = std::make_unique<WarmUp>(game->book.shown(), game->world.progress);
  } else if (!warmUp->step()) {
    warmUp.reset();
    return;
  }
  lq_when_idle(warmUpStep, nullptr, kWarmUpWaitMs);
}

// While held, the frames' writes wait for the task after the frame (a page hidden or
// left still writes at once: lq_web_flush).
bool writesHeld = false;

void frame() {
  Runtime& rt = game->session.runtime();
  const double now = emscripten_get_now();
  bool drew = false;
  float dt = game->lastMs > 0 ? static_cast<float>((now - game->lastMs) / 1000.0) : 1.0f / 60;
  game->lastMs = now;
  if (!writesHeld) {
    writesHeld = true;
    game->world.prefs.holdWrites(true);
    afterThisFrame([] {
      writesHeld = false;
      if (game) game->world.prefs.holdWrites(false);
    });
  }
  // The screens lay out for what the page shows of the canvas, as the desktop window's do.
  const sdl::PixelSize backing = web::CanvasRenderer::surface().backing;
  const sdl::CanvasViewport view = sdl::fitCanvas(backing);
  if (view.scale > 0) {
    rt.setScreenSize({std::floor(static_cast<float>(backing.width) / view.scale),
                      std::floor(static_cast<float>(backing.height) / view.scale)});
  }
  rt.step(std::min(dt, kMaxStep));
  game->world.queue.run();
  for (const web::StoreNotice n : game->world.prefs.takeNotices()) web::showStoreNotice(n);
  // Only a frame that looks different is drawn.
  const DrawList& list = rt.drawList();
  if (game->changed || !(list.items == game->shown.items) ||
      !(list.clearColor == game->shown.clearColor) || list.wholeWindow != game->shown.wholeWindow) {
    game->renderer.draw(list);
    game->shown = list;
    game->changed = false;
    drew = true;
  }
  FrameTimes& t = game->times;
  ++t.frames;
  if (drew && t.drawnMs.size() < FrameTimes::kKept) t.drawnMs.push_back(emscripten_get_now() - now);
}

// A CSS-pixel point of the canvas element on the game canvas (top-left origin).
sdl::CanvasPoint toCanvas(double x, double y) {
  const web::CanvasRenderer::Surface s = web::CanvasRenderer::surface();
  return sdl::windowToCanvas({static_cast<float>(x), static_cast<float>(y)}, s.css, s.backing);
}

// The content, read while the page still waits for its font and its store.
struct Loaded {
  bool verbose = false;
  std::optional<content::Content> content;
  double contentMs = 0;
};
Loaded loaded;

// The content comes packed (checked in full when the program was built), so the start
// reads it without parsing JSON.
bool loadContent() {
  const double t0 = emscripten_get_now();
  const std::string_view pack = content::shippedPack();
  const auto files = content::packedFiles(pack);
  std::optional<content::Content> unpacked =
      files ? content::unpackContent(pack, *files) : std::nullopt;
  loaded.contentMs = emscripten_get_now() - t0;
  if (!unpacked) {
    web::ConsoleLog(true).error("the content built into the page cannot be read");
    return false;
  }
  loaded.content = std::move(unpacked);
  return true;
}

// The store is this tab's and read: the game starts on it.
bool startGame() {
  if (!loaded.content) return false;
  const double t1 = emscripten_get_now();
  i18n::setSystemLanguages(browserLanguages());
  i18n::languageChanged().add(showPageLanguage);
  game = std::make_unique<WebGame>(loaded.verbose, std::move(*loaded.content));
  loaded.content.reset();
  const double t2 = emscripten_get_now();
  showPageLanguage(i18n::currentLanguage());
  game->session.runtime().shared<ShareSlot>().service = &game->share;
  if (auto error = game->session.start()) {
    game->world.log.error(*error);
    return false;
  }
  // Only a verbose page prints it: formatting its figures would otherwise compile and run
  // the float formatter before the first frame for nothing.
  if (loaded.verbose) {
    game->world.log.info(fmt::format(
        "content: {} chapters, {} levels; start-up: content {:.1f} ms, store and session {:.1f} "
        "ms, first screen {:.1f} ms",
        game->book.shown().chapters.size(), game->book.shown().levelCount(), loaded.contentMs,
        t2 - t1, emscripten_get_now() - t2));
  }
  lq_storage_persist();
  return true;
}

}  // namespace
}  // namespace lq::app

using lq::app::game;

extern "C" {

// kind: 0 down, 1 move, 2 up, 3 cancelled (the browser took the touch: a pinch-zoom).
EMSCRIPTEN_KEEPALIVE void lq_web_pointer(int kind, double x, double y) {
  if (!game) return;
  lq::Runtime& rt = game->session.runtime();
  const lq::sdl::CanvasPoint p = lq::app::toCanvas(x, y);
  const lq::Vec2 c{p.position.x - lq::kCanvasWidth / 2, lq::kCanvasHeight / 2 - p.position.y};
  if (kind == 0) {
    // A press in the letterbox is no press at all, unless the screen is laid out there.
    if (p.area == lq::sdl::CanvasArea::Inside || rt.drawsWholeWindow()) rt.pointerDown(c);
  } else if (kind == 1) {
    rt.pointerMove(c);
  } else if (kind == 3) {
    rt.pointerCancel();
  } else {
    rt.pointerUp(c);
  }
  game->changed = true;
}

// A turn of the mouse wheel (or a touchpad's two-finger swipe) over a CSS point of the
// canvas, in notches: y > 0 away from the player, towards the top of a page.
EMSCRIPTEN_KEEPALIVE void lq_web_wheel(double x, double y, double notchesY) {
  if (!game) return;
  const lq::sdl::CanvasPoint p = lq::app::toCanvas(x, y);
  // In the letterbox only a screen laid out there takes it.
  if (p.area != lq::sdl::CanvasArea::Inside && !game->session.runtime().drawsWholeWindow()) return;
  const lq::Vec2 c{p.position.x - lq::kCanvasWidth / 2, lq::kCanvasHeight / 2 - p.position.y};
  game->session.runtime().wheel({c, {0, static_cast<float>(notchesY)}});
  game->changed = true;
}

// The page's own texts (notices, banners, names for screen readers) in the game's
// language; the page keeps the answer only until its next call.
EMSCRIPTEN_KEEPALIVE const char* lq_web_tr(const char* msgid) {
  static std::string answer;
  // Before a game starts (another tab has it) the page speaks the browser's language.
  if (!game) lq::i18n::setLanguage(lq::chooseLanguage("", lq::app::browserLanguages()));
  answer = msgid ? lq::tr(msgid) : std::string();
  return answer.c_str();
}

// Returns 1 when the game used the key (the page then stops the browser's own action).
// `mods`: lq::web::KeyMods::fromBits.
EMSCRIPTEN_KEEPALIVE int lq_web_key(const char* key, int mods) {
  if (!game) return 0;
  const auto k = lq::web::browserKey(key, lq::web::KeyMods::fromBits(mods));
  if (!k) return 0;
  game->session.runtime().key(*k);
  game->changed = true;
  return 1;
}

// The store is this tab's: the game starts on it (while the font may still load).
EMSCRIPTEN_KEEPALIVE int lq_web_start() {
  return game || lq::app::startGame() ? 1 : 0;
}

// The font has loaded too: the first frame now (not at the next animation frame), then
// one each animation frame.
EMSCRIPTEN_KEEPALIVE void lq_web_begin() {
  if (!game) return;
  const double t = emscripten_get_now();
  // Like every frame's, the first frame's writes wait for the task after it (frame()), so
  // the screen is not kept waiting for their encoding and its code.
  lq::app::frame();
  if (lq::app::loaded.verbose) {
    game->world.log.info(fmt::format("first frame drawn in {:.1f} ms", emscripten_get_now() - t));
  }
  // The screen reader's mirror follows from the next frame on: the first one is drawn
  // without waiting for the page's elements to be made.
  game->mirror = &lq::screens::ReaderMirror::install(game->session.runtime(), game->reader);
  game->mirror->describeLater(lq::app::atIdle);
  emscripten_set_main_loop(lq::app::frame, 0, false);
  lq::i18n::languageChanged().add([](lq::Language) { lq::app::warmUpStale = true; });
  lq_when_idle(lq::app::warmUpStep, nullptr, lq::app::kWarmUpWaitMs);
}

// The screen reader pressed element `id` of the mirror.
EMSCRIPTEN_KEEPALIVE void lq_web_reader_press(int id) {
  if (!game || !game->mirror) return;
  game->mirror->press(id);
  game->changed = true;
}

// The canvas changed size or pixel ratio: draw again.
// The page's `prefers-reduced-motion` answer, at start and whenever it changes.
EMSCRIPTEN_KEEPALIVE void lq_web_reduced_motion(int reduced) {
  if (!game) return;
  game->session.runtime().shared<lq::Motion>().reduced = reduced != 0;
  game->changed = true;
}

EMSCRIPTEN_KEEPALIVE void lq_web_resize() {
  if (!game) return;
  game->changed = true;
  game->renderer.invalidate();
}

// The page is being hidden or left: whatever is not yet in storage goes there now.
EMSCRIPTEN_KEEPALIVE void lq_web_flush() {
  if (game) game->world.prefs.persistNow();
}

// Another tab has taken the store: what is not stored yet goes there now, and the game
// stops (the page shows why; taking it back reloads the page on the store as it is).
EMSCRIPTEN_KEEPALIVE void lq_web_hold() {
  if (!game) return;
  game->world.prefs.persistNow();
  emscripten_pause_main_loop();
}

// The page is idle: about `budget` samples' worth of the sound clips not made yet is made
// ahead of their first use. 0 once all are made; 1 while more remain; 2 after a long step
// of its own (a clip's buffer taken, a clip handed over), where the page stops for now.
EMSCRIPTEN_KEEPALIVE int lq_web_make_sound_ahead(int budget) {
  if (!game) return 0;
  return static_cast<int>(
      game->world.audio.makeAhead(static_cast<std::size_t>(std::max(budget, 1))));
}

// The first tap made sound possible.
EMSCRIPTEN_KEEPALIVE void lq_web_audio_unlocked() {
  if (game) game->world.audio.unlocked();
}

// Test hook: the state description, positions in CSS pixels of the canvas element.
EMSCRIPTEN_KEEPALIVE const char* lq_web_state() {
  if (!game) return "{}";
  const auto s = lq::web::CanvasRenderer::surface();
  game->state = lq::app::describeState(game->session.runtime(), [s](lq::Vec2 c) {
    return lq::app::canvasToWindow(c, s.css, s.backing);
  });
  return game->state.c_str();
}

// Test hook: every text of the frame drawn last, as a JSON array.
EMSCRIPTEN_KEEPALIVE const char* lq_web_texts() {
  if (!game) return "[]";
  game->state = nlohmann::json(game->session.runtime().drawList().texts())
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return game->state.c_str();
}

// Test hook: the frame on the canvas drawn again whole, without a step, so a test can
// compare it with what frames drawn in part left there.
EMSCRIPTEN_KEEPALIVE void lq_web_redraw_whole() {
  if (!game) return;
  game->renderer.invalidate();
  game->renderer.draw(game->shown);
}

// Measuring hook: the frames since the last reset, and how long each that drew took.
EMSCRIPTEN_KEEPALIVE const char* lq_web_frame_stats() {
  if (!game) return "{}";
  game->state =
      nlohmann::json{{"frames", game->times.frames}, {"drawnMs", game->times.drawnMs}}.dump();
  return game->state.c_str();
}

EMSCRIPTEN_KEEPALIVE void lq_web_frame_stats_reset() {
  if (game) game->times.reset();
}

// Test hook: the board report of the cross-build test.
// language: 0 English, 1 Spanish (lq::Language), as the desktop report's code names it.
EMSCRIPTEN_KEEPALIVE const char* lq_web_board_report(const char* quote, int length, int redactNum,
                                                     unsigned seed, int language) {
  static std::string report;
  if (!game) return "{}";
  const lq::Language spoken = language == 1 ? lq::Language::Spanish : lq::Language::English;
  report = lq::app::boardReport(game->book.shown(),
                                std::string_view(quote, static_cast<std::size_t>(length)),
                                redactNum, seed, spoken);
  return report.c_str();
}

// The page's answer to a share (share_library.js).
EMSCRIPTEN_KEEPALIVE void lq_web_share_done(int id, int status) {
  if (game) game->share.answer(id, status);
}

// Test hook: the daily quote of a day for the cross-build test.
EMSCRIPTEN_KEEPALIVE const char* lq_web_daily_report(int dayKey) {
  static std::string report;
  if (!game) return "{}";
  report = lq::app::dailyReport(game->book.shown(), dayKey);
  return report.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    lq::app::loaded.verbose = lq::app::loaded.verbose || std::string_view(argv[i]) == "--verbose";
  // The content is read while the page still waits for its font and store; lq_web_begin
  // starts the game once both are there.
  return lq::app::loadContent() ? 0 : 1;
}
