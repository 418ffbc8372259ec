#include "app/game_app.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "app/autoplay.h"
#include "app/desktop_loop.h"
#include "app/desktop_services.h"
#include "app/folder_claim.h"
#include "app/game_setup.h"
#include "app/headless_surface.h"
#include "app/options.h"
#include "app/path_autoplay.h"
#include "app/quit_signals.h"
#include "app/spoken_book.h"
#include "app/state_dump.h"
#include "app/stderr_log.h"
#include "backends/sdl/desktop_reminders.h"
#include "backends/sdl/desktop_share.h"
#include "backends/sdl/motion_setting.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_services.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/window_icon.h"
#include "backends/sqlite/sqlite_prefs.h"
#include "content/book.h"
#include "content/content_folder.h"
#include "content/content_pack.h"
#include "content/shipped_pack.h"
#include "lq_version.h"
#include "platform/language_choice.h"
#include "platform/motion.h"
#include "platform/share.h"
#include "platform/tr.h"
#include "progress/language_prefs.h"
#include "progress/language_setting.h"
#include "services/service_settings.h"

namespace lq::app {

namespace {

using SteadyClock = std::chrono::steady_clock;

bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::string_view(v) != "0";
}

enum class SoundKind { Device, None };

// The outside world of one run, built in the order it is needed and taken down in reverse.
// A QA run's links are only logged.
struct DesktopWorld {
  DesktopWorld(StderrLog& log, std::unique_ptr<Prefs> store, SoundKind sound,
               sdl::ReminderSetup reminders, bool qa)
      : prefs(std::move(store)),
        progress(*prefs, progress::applyLanguageSetting(*prefs)),
        audio(makeAudio(log, sound)),
        clipboard(log),
        desktopLinks(log),
        loggedLinks(log),
        haptics(log),
        ads(log),
        notifications(log, std::move(reminders)),
        online(log, queue),
        platform{progress,  log,
                 random,    clock,
                 *audio,    haptics,
                 clipboard, qa ? static_cast<Links&>(loggedLinks) : desktopLinks,
                 ads,       notifications,
                 online} {}

  std::unique_ptr<Audio> makeAudio(StderrLog& log, SoundKind sound) {
    if (sound == SoundKind::None) return std::make_unique<SilentAudio>();
    auto audio = std::make_unique<sdl::SdlAudio>(log, sdl::SoundStart::Later);
    device = audio.get();
    return audio;
  }

  // After the first frame: the sound library's configuration is no part of start-up.
  void startSound(StderrLog& log) {
    if (!device || soundAsked) return;
    soundAsked = true;
    device->start();
    // The backend says so as an information line; a player should hear of it either way.
    if (device->output() == sdl::SoundOutput::Silent && log.verbosity() == Verbosity::Quiet) {
      log.notice("no sound device; the game runs silent");
    }
  }

  // Once the store has its last commit: nothing left waits for SDL's sound threads, nor
  // for the display's round trips where the server frees the window itself.
  void endQuickly() {
    if (device) device->stopForExit();
    const Uint32 left = (device ? SDL_INIT_AUDIO : 0u) | (videoLeft ? SDL_INIT_VIDEO : 0u);
    SDL_QuitSubSystem(SDL_WasInit(0) & ~left);
  }

  sdl::SdlAudio* device = nullptr;
  bool soundAsked = false;
  bool videoLeft = false;

  std::unique_ptr<Prefs> prefs;
  // The store as the language spoken sees it: the game's every read and write go through.
  progress::LanguagePrefs progress;
  SystemRandom random;
  SystemClock clock;
  std::unique_ptr<Audio> audio;
  sdl::SdlClipboard clipboard;
  sdl::SdlLinks desktopLinks;
  LoggedLinks loggedLinks;
  sdl::SdlHaptics haptics;
  MainThreadQueue queue;
  services::HouseAds ads;
  sdl::DesktopReminders notifications;
  DesktopOnline online;
  Platform platform;
};

// Whether the player asked for less motion: LQ_REDUCED_MOTION at once when it is set,
// else the desktop's animation setting, asked off the main thread after the first frame.
class MotionFollow {
 public:
  MotionFollow(Runtime& rt, Log& log, bool askDesktop) : rt_(rt), log_(log) {
    const auto forced = sdl::reducedMotionFromEnvironment(std::getenv("LQ_REDUCED_MOTION"));
    if (forced) {
      rt_.shared<Motion>().reduced = *forced;
      askDesktop = false;
    }
    askDesktop_ = askDesktop;
  }

  void afterFrame() {
    if (!askDesktop_) return;
    desktop_.start();  // once
    if (const auto reduced = desktop_.poll()) {
      rt_.shared<Motion>().reduced = *reduced;
      if (*reduced) log_.info("the desktop asks for reduced motion");
      askDesktop_ = false;
    }
  }

 private:
  Runtime& rt_;
  Log& log_;
  bool askDesktop_ = false;
  sdl::DesktopMotionSetting desktop_;
};

// What every frame of either loop does besides the step itself.
class FrameChores {
 public:
  FrameChores(DesktopWorld& world, FolderClaim& claim, MotionFollow& motion)
      : claim(claim), world_(world), motion_(motion) {}

  void afterFrame() {
    world_.queue.run();
    world_.notifications.poll();
    claim.poll();
    motion_.afterFrame();
  }
  bool idle() const { return world_.queue.empty(); }
  void afterFirstFrame(StderrLog& log) { world_.startSound(log); }
  void leftVideo() { world_.videoLeft = true; }

  FolderClaim& claim;

 private:
  DesktopWorld& world_;
  MotionFollow& motion_;
};

// What start-up reads from disk: the content and then, when it is good, the data folder's
// claim and the store.
struct StartupReads {
  content::ContentLoad content;
  bool alreadyRunning = false;
  std::unique_ptr<Prefs> store;
};

StartupReads readContentAndStore(const std::filesystem::path& contentDir,
                                 const sqlite::StoreLocation& where, bool player,
                                 FolderClaim& claim, StderrLog& log) {
  StartupReads reads;
  // The folder's own files decide; the build's pack only spares checking them again.
  reads.content = content::loadContentFolderWithPack(contentDir, content::shippedPack());
  // A game with broken levels touches nothing in the data folder.
  if (!reads.content.ok()) return reads;
  // One copy owns the store: before it is read, so a second copy never plays on it.
  if (const auto file = sqlite::storeFile(where)) {
    reads.alreadyRunning =
        claim.claim(file->parent_path(), player, log) == FolderClaim::Outcome::AlreadyRunning;
    if (reads.alreadyRunning) return reads;
  }
  reads.store = sqlite::openPrefsStore(where, log);
  return reads;
}

// Where start-up time goes, for the verbose log.
class StartupLaps {
 public:
  StartupLaps() : start_(SteadyClock::now()), last_(start_) {}
  void lap(std::string_view what) {
    const auto now = SteadyClock::now();
    laps_ += fmt::format("{}{} {:.1f}", laps_.empty() ? "" : ", ", what,
                         std::chrono::duration<double, std::milli>(now - last_).count());
    last_ = now;
  }
  double sinceStart() const {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start_).count();
  }
  const std::string& laps() const { return laps_; }

 private:
  SteadyClock::time_point start_;
  SteadyClock::time_point last_;
  std::string laps_;
};

void reportStartup(StderrLog& log, StartupLaps& laps) {
  laps.lap("first frame");
  const double ms = laps.sinceStart();
  log.info(fmt::format("first frame presented {:.1f} ms after start ({} ms)", ms, laps.laps()));
  if (envSet("LQ_REPORT_STARTUP")) {
    // Wall-clock time, so a script that started the process can add the time before main.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    log.notice(fmt::format("startup: first-present-ns={}{:09} main-to-present-ms={:.1f}",
                           now.tv_sec, now.tv_nsec, ms));
  }
}

std::optional<StateDump> stateDumpFor(Runtime& rt, ToWindow toWindow) {
  const char* file = std::getenv("LQ_DUMP_STATE");
  if (!file || !*file) return std::nullopt;
  return StateDump(file, rt, std::move(toWindow));
}

int finishAutoplay(StderrLog& log, const Autoplay& bot) {
  if (bot.status() == AutoplayStatus::Done) {
    log.notice(fmt::format("autoplay: {}:{} solved with {} key presses and back on the chapter",
                           bot.target().chapter, bot.target().level, bot.keyPresses()));
    return kExitOk;
  }
  if (bot.status() == AutoplayStatus::Running) {
    log.error(fmt::format("autoplay {}:{}: stopped before the end, while {}", bot.target().chapter,
                          bot.target().level, stageName(bot.stage())));
  } else {
    log.error(fmt::format("autoplay {}", bot.failure()));
  }
  return kExitFailed;
}

int finishPath(StderrLog& log, const PathAutoplay& bot) {
  std::string road;
  for (const std::string& d : bot.done()) road += (road.empty() ? "" : ", ") + d;
  if (bot.status() == AutoplayStatus::Done) {
    log.notice(fmt::format("autoplay-path: done: {}", road));
    return kExitOk;
  }
  log.error(bot.status() == AutoplayStatus::Running
                ? fmt::format("autoplay-path: stopped before the end, after: {}", road)
                : bot.failure());
  return kExitFailed;
}

void sayNoDisplay(StderrLog& log, std::string_view why) {
  log.error(fmt::format(
      "lumenquill needs a display for its window, and {}. Run it in a desktop session, or "
      "draw without one: lumenquill --screenshot FILE.png",
      why));
}

int runWindowed(const Options& o, StderrLog& log, Runtime& rt, FrameChores& chores,
                StartupLaps& laps, std::unique_ptr<sdl::SdlWindow> window) {
  if (!window) {
    sayNoDisplay(log, "the one named by DISPLAY or WAYLAND_DISPLAY cannot be opened");
    return kExitFailed;
  }
  // SDL falls back to its invisible offscreen driver when no display answers; a window
  // nobody sees is no window.
  const bool driverNamed = std::getenv("SDL_VIDEODRIVER") != nullptr;
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driverNamed && (driver == "offscreen" || driver == "dummy")) {
    sayNoDisplay(log, "the one named by DISPLAY or WAYLAND_DISPLAY cannot be opened");
    return kExitFailed;
  }
  log.info(fmt::format("window on the {} video driver", driver));
  // Opened hidden while the content and the store were read: shown now they are good.
  SDL_ShowWindow(window->window());
  sdl::SdlRenderer renderer(window->renderer(), log);
  DesktopLoop loop(rt, *window, renderer);
  // A second start on this folder asks for the window.
  chores.claim.raise = [w = window->window()] {
    if ((SDL_GetWindowFlags(w) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(w);
    SDL_RaiseWindow(w);
    return true;
  };
  std::optional<Autoplay> bot;
  if (o.autoplay) bot.emplace(rt, *o.autoplay);
  std::optional<PathAutoplay> path;
  if (o.autoplayPath) path.emplace(rt);
  auto dump = stateDumpFor(rt, [&window](Vec2 c) {
    return canvasToWindow(c, window->windowSize(), window->outputSize());
  });
  bool first = true;
  LoopHooks hooks;
  hooks.afterFrame = [&] {
    if (first) {
      reportStartup(log, laps);
      // What the first frame does not need comes after it.
      sdl::applyWindowIcon(window->window(), log);
      chores.afterFirstFrame(log);
    }
    first = false;
    chores.afterFrame();
    if (dump) dump->afterFrame();
    if (quitRequested()) return false;
    if (path) return path->afterFrame() == AutoplayStatus::Running;
    return !bot || bot->afterFrame() == AutoplayStatus::Running;
  };
  // The bots count frames: their runs never sleep.
  hooks.mayRest = !bot && !path;
  hooks.idle = [&chores] { return chores.idle(); };
  loop.run(hooks);
  chores.claim.raise = nullptr;
  if (dump) dump->write();
  // The display server takes the window down with the process.
  if (window->leaveToExit()) chores.leftVideo();
  if (path) return finishPath(log, *path);
  return bot ? finishAutoplay(log, *bot) : kExitOk;
}

// The state file's last word, however the run ends.
struct DumpAtExit {
  std::optional<StateDump>& dump;
  ~DumpAtExit() {
    if (dump) dump->write();
  }
};

int runScreenshot(const Options& o, StderrLog& log, Runtime& rt, FrameChores& chores) {
  std::optional<sdl::PixelSize> size;
  if (o.windowSize) size = sdl::PixelSize{o.windowSize->first, o.windowSize->second};
  auto surface = HeadlessSurface::open(log, size);
  if (!surface) {
    log.error("cannot draw the screenshot: no renderer at all");
    return kExitFailed;
  }
  log.info(fmt::format("screenshot drawn on a {}", surface->kind()));
  sdl::SdlRenderer renderer(surface->renderer(), log);
  // The picture is the window: its pixels are window points, and the screens lay out for
  // what it shows of the canvas, as in a window of that size.
  const sdl::PixelSize pixels = size.value_or(
      sdl::PixelSize{static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)});
  rt.setScreenSize(visibleCanvas(pixels));
  auto dump = stateDumpFor(rt, [pixels](Vec2 c) { return canvasToWindow(c, pixels, pixels); });
  const DumpAtExit dumpAtExit{dump};
  const ShotMoment moment = o.screenshotAt.value_or(ShotMoment::Completed);
  std::optional<Autoplay> bot;
  if (o.autoplay) {
    bot.emplace(rt, *o.autoplay, AutoplayLimits{.holdAt = moment, .holdFrames = o.frames});
  }
  std::optional<PathAutoplay> path;
  if (o.autoplayPath) path.emplace(rt);
  bool shot = false;
  std::string error;
  auto shoot = [&] {
    shot = true;
    if (!writeFrame(renderer, rt.drawList(), *o.screenshot, error)) {
      log.error(fmt::format("cannot write {}: {}", *o.screenshot, error));
      return false;
    }
    log.info(fmt::format("wrote {} after {} frames", *o.screenshot, rt.frameCount()));
    return true;
  };
  bool written = true;
  // Asked taps land one every kTapFrames frames, each once its object is shown (a panel
  // may take a while to open); the picture's frames count after the last.
  constexpr long kTapFrames = 20;
  constexpr long kTapPatienceFrames = 600;
  std::size_t tapped = 0;
  long lastTap = 0;
  for (long frame = 1; !quitRequested(); ++frame) {
    rt.step(static_cast<float>(DesktopLoop::kFrameSeconds));
    chores.afterFrame();
    if (dump) dump->afterFrame();
    if (path) {
      // The road first, then the picture of where it ended.
      if (path->afterFrame() == AutoplayStatus::Running) continue;
      written = shoot();
      break;
    }
    if (!bot && tapped < o.taps.size()) {
      if (frame - lastTap < kTapFrames) continue;
      const std::string_view action = o.taps[tapped];
      const bool down = action.starts_with(Options::kWheelPrefix);
      const bool up = action.starts_with(Options::kWheelUpPrefix);
      const std::string name(down ? action.substr(Options::kWheelPrefix.size())
                             : up ? action.substr(Options::kWheelUpPrefix.size())
                                  : action);
      ScreenObject* target = rt.screenRoot() ? rt.screenRoot()->find(name) : nullptr;
      if ((!target || !target->shownInHierarchy()) && frame - lastTap < kTapPatienceFrames) {
        continue;
      }
      if (!target || !target->shownInHierarchy()) {
        log.error(
            fmt::format("--tap: there is no shown \"{}\" on \"{}\"", name, rt.currentScreen()));
        return kExitFailed;
      }
      const Vec2 at = target->placement().centre;
      if (down || up) {
        rt.wheel({at, {0, up ? 1.0f : -1.0f}});
      } else {
        rt.pointerDown(at);
        rt.pointerUp(at);
      }
      ++tapped;
      lastTap = frame;
      continue;
    }
    if (!bot) {
      if (frame - lastTap >= o.frames) {
        written = shoot();
        break;
      }
      continue;
    }
    // With the bot the picture is of its moment, once it has stood there for the asked
    // frames; the completed panel is taken before the return tap lands, and the run goes
    // on to the chapter screen. A picture of the puzzle ends the run there.
    const AutoplayStatus status = bot->afterFrame();
    if (!shot && bot->heldNow() == moment) {
      written = shoot();
      if (moment != ShotMoment::Completed) {
        log.info(
            fmt::format("autoplay stopped after the picture, while {}", stageName(bot->stage())));
        return written ? kExitOk : kExitFailed;
      }
    }
    if (status != AutoplayStatus::Running) break;
  }
  if (!bot && !shot) {
    log.error(fmt::format("asked to quit before {} was taken", *o.screenshot));
    return kExitFailed;
  }
  if (bot && !shot) {
    // A picture of where it stopped helps more than none.
    if (shoot()) log.notice(fmt::format("{} shows where the bot stopped", *o.screenshot));
    written = false;
  }
  if (bot) return finishAutoplay(log, *bot) == kExitOk && written ? kExitOk : kExitFailed;
  if (path) return finishPath(log, *path) == kExitOk && written ? kExitOk : kExitFailed;
  return written ? kExitOk : kExitFailed;
}

}  // namespace

int runGame(const std::vector<std::string>& args) {
  StartupLaps laps;
  const ParseResult parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "lumenquill: %s\n", parsed.error.c_str());
    return kExitUsage;
  }
  const Options& o = parsed.options;
  if (o.help) {
    std::fputs(usage().c_str(), stdout);
    return kExitOk;
  }
  if (o.version) {
    std::printf("lumenquill %s\n", LQ_VERSION);
    return kExitOk;
  }
  StderrLog log(o.verbose || envSet("LQ_VERBOSE") ? Verbosity::Verbose : Verbosity::Quiet);
  installQuitSignals();

  // The content first: a game with broken levels does not start at all.
  std::filesystem::path contentDir;
  if (o.contentDir) {
    contentDir = *o.contentDir;
  } else if (auto found = content::findContentDir()) {
    contentDir = *found;
  } else {
    log.error(
        "cannot find the game's level content (assets/content beside the program or in "
        "its source tree); name a folder with --content DIR");
    return kExitFailed;
  }
  const auto contentFailed = [&log](const content::ContentLoad& load) {
    if (load.ok()) return false;
    log.error(content::startupMessage(load.problems));
    return true;
  };

  // Without a display there is no window to open: say so before anything else is started,
  // unless the content is broken too, which is said first. SDL_VIDEODRIVER names a driver on
  // purpose (dummy for tests, kmsdrm on a console) and is then trusted.
  if (!o.screenshot && !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
      !std::getenv("WAYLAND_DISPLAY")) {
    if (!contentFailed(content::loadContentFolderWithPack(contentDir, content::shippedPack())))
      sayNoDisplay(log, "neither DISPLAY nor WAYLAND_DISPLAY is set");
    return kExitFailed;
  }

  std::optional<std::filesystem::path> dataDir;
  if (o.dataDir) dataDir = *o.dataDir;
  const sqlite::StoreLocation where{dataDir, sqlite::processDataDirEnv()};
  // The claim on the data folder outlives the store, whose last commit happens as it is
  // taken down.
  FolderClaim claim;
  const bool player = !qaRun(o);
  const SoundKind sound = o.screenshot ? SoundKind::None : SoundKind::Device;
  // Pictures and QA runs play the game for a moment; they must not move the player's
  // real reminder nor open anything outside the game.
  sdl::ReminderSetup reminders = sdl::ReminderSetup::fromEnvironment();
  if (qaRun(o)) reminders.unitDir.clear();
  // The language is chosen from the store as it is opened: the progress view starts in it.
  i18n::setSystemLanguages(systemLanguagesFromEnvironment(std::getenv));

  // The disk and the display do not wait for each other: the content and the store are
  // read on a thread of their own while the window opens, hidden until they are known good.
  // Where no thread can be started they are read here, when asked for.
  std::future<StartupReads> reading =
      std::async(std::launch::async | std::launch::deferred, readContentAndStore,
                 std::cref(contentDir), std::cref(where), player, std::ref(claim), std::ref(log));
  std::unique_ptr<sdl::SdlWindow> window;
  if (!o.screenshot)
    window = sdl::SdlWindow::open({.visibility = sdl::WindowVisibility::Hidden}, log);
  StartupReads reads = reading.get();
  if (contentFailed(reads.content)) return kExitFailed;
  if (reads.alreadyRunning) return player ? kExitOk : kExitFailed;
  log.info(fmt::format("content: {} chapters, {} levels from {}",
                       reads.content.content->chapters.size(), reads.content.content->levelCount(),
                       contentDir.string()));
  content::Content content = std::move(*reads.content.content);
  laps.lap("content, store and window");

  DesktopWorld world(log, std::move(reads.store), sound, std::move(reminders), qaRun(o));
  laps.lap("world");
  int code = kExitOk;
  {
    // Another language's book is the content folder's, read when the game first speaks it.
    SpokenBook book(
        std::move(content), world.progress,
        [&contentDir, &log](Language language) -> std::optional<content::Content> {
          content::ContentLoad loaded =
              content::loadBook(contentDir, language, content::shippedPack(language));
          if (!loaded.ok()) log.error(content::startupMessage(loaded.problems));
          return std::move(loaded.content);
        },
        log);
    GameSession session(world.platform, book.shown(), world.ads);
    Runtime& rt = session.runtime();
    book.follow(rt);
    // Their pictures and logs say which adverts were tests.
    if (qaRun(o)) rt.shared<services::ServiceSettings>().adTestMode = true;
    // A shared picture goes to the pictures folder, its text to the clipboard.
    sdl::DesktopShare share(log, world.platform.clipboard,
                            sdl::picturesFolder([](const char* name) -> std::optional<std::string> {
                              const char* v = std::getenv(name);
                              return v ? std::optional<std::string>(v) : std::nullopt;
                            }));
    rt.shared<ShareSlot>().service = &share;
    // Pictures are the same on every machine: only the override reaches them.
    MotionFollow motion(rt, log, !o.screenshot);
    FrameChores chores(world, claim, motion);
    if (auto error = session.start(o.screen.value_or(""))) {
      log.error(*error);
      return kExitUsage;
    }
    laps.lap("first screen");
    code = o.screenshot ? runScreenshot(o, log, rt, chores)
                        : runWindowed(o, log, rt, chores, laps, std::move(window));
    if (quitRequested()) log.info("asked to quit; saving");
  }
  // After the screens have gone: objects store their last values as they end.
  world.prefs->persistNow();
  world.endQuickly();
  if (const auto* store = dynamic_cast<const sqlite::SqlitePrefs*>(world.prefs.get());
      store && !store->isSaved()) {
    // The last try failed too: the player must hear that this run's progress is gone.
    log.error(sqlite::unsavedReport(*store));
    return kExitNotSaved;
  }
  return code;
}

}  // namespace lq::app
