// The game in a real X window (Xvfb), driven from outside as a player would drive it: the
// mouse taps a level and a hidden field, the hardware keyboard types a letter, and the
// game's own state shows that letter in every field linked to it.
//
// The game reports its state through its test hook (LQ_DUMP_STATE=FILE: the screen, the
// focus, the buttons and board fields with their window positions). Skipped when Xvfb or
// xdotool is not installed (scripts/setup-deps installs both).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/child_process.h"

namespace lq::window {
namespace {

using lq::testing::Child;
using lq::testing::runChild;
using nlohmann::json;
using namespace std::chrono_literals;

const std::string kGame = LQ_GAME_EXE;

const json* named(const json& list, const std::string& name) {
  for (const auto& item : list) {
    if (item["name"] == name) return &item;
  }
  return nullptr;
}

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = lq::testing::findOnPath("Xvfb");
    xdotool_ = lq::testing::findOnPath("xdotool");
    if (xvfb_.empty() || xdotool_.empty()) {
      GTEST_SKIP() << "needs Xvfb and xdotool (apt-get install xvfb xdotool)";
    }
    startDisplay();
  }

  // Xvfb picks a free display number itself and writes it to fd 3.
  void startDisplay() {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    server_ = std::make_unique<Child>(
        std::vector<std::string>{xvfb_, "-displayfd", "3", "-screen", "0", "800x1000x24",
                                 "-nolisten", "tcp", "-noreset"},
        lq::testing::EnvChanges{}, fds[1]);
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < end && number.find('\n') == std::string::npos) {
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[16];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    while (!number.empty() && !std::isdigit(static_cast<unsigned char>(number.back())))
      number.pop_back();
    ASSERT_FALSE(number.empty()) << "Xvfb did not start: " << server_->err();
    display_ = ":" + number;
  }

  lq::testing::EnvChanges gameEnv() const {
    return {{"DISPLAY", display_},
            {"WAYLAND_DISPLAY", {}},
            {"SDL_VIDEODRIVER", {}},
            {"SDL_AUDIODRIVER", "dummy"},
            {"LQ_DUMP_STATE", dir_ / "state.json"},
            // Mesa's GL driver, loaded and unloaded by SDL, leaves allocations behind that
            // LeakSanitizer cannot attribute; the game's own code is leak-checked elsewhere.
            {"LSAN_OPTIONS", "detect_leaks=0"}};
  }

  std::string xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), xdotool_);
    const auto r = runChild(args, {{"DISPLAY", display_}}, 20s);
    EXPECT_EQ(r.exitCode, 0) << "xdotool " << args[1] << ": " << r.err;
    return r.out;
  }

  // Waits for the game's state file to satisfy `ok`; the last state read.
  json waitForState(const std::function<bool(const json&)>& ok, const char* what,
                    std::chrono::milliseconds limit = 20s) {
    json last;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      json s = json::parse(lq::testing::readFile(dir_ / "state.json"), nullptr, false);
      if (!s.is_discarded()) {
        last = s;
        if (ok(s)) return s;
      }
      if (game_ && !game_->running()) break;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "waited in vain for " << what << "; last state: " << last.dump()
                  << "\ngame log:\n"
                  << (game_ ? game_->err() : "");
    return last;
  }

  // The game on the mind chapter's wheel in its real window, once its last segment is out
  // and the segments' opening tweens are done; the window's id, or a failure.
  std::string openMindWheel() {
    game_ = std::make_unique<Child>(
        std::vector<std::string>{kGame, "--data-dir", dir_ / "data", "--screen", "mindChapter"},
        gameEnv());
    waitForState(
        [](const json& s) {
          return s["screen"] == "mindChapter" && named(s["buttons"], "Segment6");
        },
        "the chapter wheel");
    if (HasFailure()) return {};
    std::string window = xdotool({"search", "--sync", "--name", "^Lumenquill$"});
    window = window.substr(0, window.find('\n'));
    if (window.empty()) ADD_FAILURE() << "no window named Lumenquill";
    std::this_thread::sleep_for(400ms);
    return window;
  }

  void click(const std::string& window, const json& at) {
    xdotool({"mousemove", "--window", window, std::to_string(at["x"].get<float>()),
             std::to_string(at["y"].get<float>()), "click", "1"});
  }

  std::string xvfb_, xdotool_, display_;
  lq::testing::TempDir dir_;
  std::unique_ptr<Child> server_;
  std::unique_ptr<Child> game_;
};

TEST_F(RealWindowTest, ATappedFieldTakesATypedLetterInEveryLinkedField) {
  const std::string window = openMindWheel();
  ASSERT_FALSE(HasFailure());
  json s = waitForState([](const json& s) { return named(s["buttons"], "Segment1") != nullptr; },
                        "the first segment");
  click(window, *named(s["buttons"], "Segment1"));
  s = waitForState([](const json& s) { return named(s["buttons"], "Level_1") != nullptr; },
                   "the first sub-wheel");
  ASSERT_FALSE(HasFailure());
  std::this_thread::sleep_for(400ms);
  s = waitForState([](const json& s) { return named(s["buttons"], "Level_1") != nullptr; },
                   "the first level button");

  // The level button, then the transition, then the puzzle.
  click(window, *named(s["buttons"], "Level_1"));
  s = waitForState([](const json& s) { return s["screen"] == "puzzle" && !s["fields"].empty(); },
                   "the puzzle screen");
  ASSERT_FALSE(HasFailure());
  // The board settles in its first frames (its rows are centred after the layout); a player
  // aims at where the fields stay.
  json placed = s["fields"];
  auto start = std::chrono::steady_clock::now();
  s = waitForState(
      [&](const json& now) {
        if (now["fields"] != placed) {
          placed = now["fields"];
          start = std::chrono::steady_clock::now();
          return false;
        }
        return std::chrono::steady_clock::now() - start > 300ms;
      },
      "the board to settle");
  ASSERT_FALSE(HasFailure());

  // The hidden letter with the most places, and its first field.
  std::map<std::string, std::vector<json>> hidden;
  for (const auto& f : s["fields"]) {
    if (f["editable"] == true && f["text"] == "") {
      hidden[f["name"].get<std::string>().substr(0, 2)].push_back(f);
    }
  }
  ASSERT_FALSE(hidden.empty());
  auto best = hidden.begin();
  for (auto it = hidden.begin(); it != hidden.end(); ++it) {
    if (it->second.size() > best->second.size()) best = it;
  }
  const std::string letterKey = best->first;
  const std::string target = best->second.front()["name"];
  click(window, best->second.front());
  waitForState([&](const json& s) { return s["focused"] == target; }, "focus on the field");
  ASSERT_FALSE(HasFailure());

  const std::string letter(1, static_cast<char>(std::tolower(letterKey[1])));
  xdotool({"key", letter});
  auto linkedShowIt = [&](const json& s) {
    int seen = 0;
    for (const auto& f : s["fields"]) {
      if (f["name"].get<std::string>().substr(0, 2) != letterKey) continue;
      if (f["text"] != letterKey.substr(1)) return false;
      ++seen;
    }
    return seen == static_cast<int>(best->second.size());
  };
  s = waitForState(linkedShowIt, "the letter in every linked field");
  EXPECT_TRUE(linkedShowIt(s)) << letterKey;

  // A picture of the screen as X shows it, for whoever looks into a failure.
  if (const auto shot = lq::testing::findOnPath("import"); !shot.empty()) {
    runChild({shot, "-window", "root", dir_ / "window.png"}, {{"DISPLAY", display_}}, 20s);
  }

  // Closed the ordinary way: saved, exit 0, and the last state still shows the letter.
  game_->signal(SIGTERM);
  EXPECT_EQ(game_->wait(10s), 0) << game_->err();
  EXPECT_TRUE(linkedShowIt(json::parse(lq::testing::readFile(dir_ / "state.json"))));
}

// Keys alone in the real window: Tab reaches the chapter's first segment and its first
// level, Enter presses them, and letters typed with nothing focused fill the board's first
// empty field each time until the quote is restored.
TEST_F(RealWindowTest, ALevelIsPlayedWithKeysAlone) {
  const std::string window = openMindWheel();
  ASSERT_FALSE(HasFailure());
  json s;
  // One Tab at a time, each waited for until the state shows where it went: a Tab still on
  // its way when Return is sent would make Return press the control after the one named.
  auto tabTo = [&](const std::string& name) {
    json now = waitForState([](const json&) { return true; }, "a state");
    for (int i = 0; i < 60; ++i) {
      if (now["reached"] == name) {
        xdotool({"key", "--window", window, "Return"});
        return true;
      }
      const json before = now["reached"];
      xdotool({"key", "--window", window, "Tab"});
      now = waitForState([&](const json& s) { return s["reached"] != before; }, "the next control",
                         2s);
    }
    return false;
  };
  ASSERT_TRUE(tabTo("Segment1"));
  waitForState([](const json& s) { return named(s["buttons"], "Level_1") != nullptr; },
               "the first sub-wheel");
  std::this_thread::sleep_for(400ms);
  ASSERT_TRUE(tabTo("Level_1"));
  s = waitForState([](const json& s) { return s["screen"] == "puzzle" && !s["fields"].empty(); },
                   "the puzzle screen");
  ASSERT_FALSE(HasFailure());
  for (int guard = 0; guard < 120 && s["completed"] != true; ++guard) {
    const json* empty = nullptr;
    for (const auto& f : s["fields"]) {
      if (f["editable"] == true && f["text"] == "") {
        empty = &f;
        break;
      }
    }
    if (!empty) break;
    const std::string name = (*empty)["name"];
    xdotool({"key", "--window", window, std::string(1, static_cast<char>(std::tolower(name[1])))});
    s = waitForState(
        [&](const json& now) {
          return now["completed"] == true || named(now["fields"], name) == nullptr ||
                 (*named(now["fields"], name))["text"] != "";
        },
        "the letter to land");
  }
  EXPECT_EQ(s["completed"], true);
  game_->signal(SIGTERM);
  EXPECT_EQ(game_->wait(10s), 0) << game_->err();
}

// The desktop ties the window to the game's menu entry by its class, shows its title and its
// icon (the 128 px one drawn at build time).
TEST_F(RealWindowTest, TheWindowCarriesTheMenuEntrysClassTitleAndIcon) {
  const std::string xprop = lq::testing::findOnPath("xprop");
  if (xprop.empty()) GTEST_SKIP() << "needs xprop (apt-get install x11-utils)";
  game_ = std::make_unique<Child>(std::vector<std::string>{kGame, "--data-dir", dir_ / "data"},
                                  gameEnv());
  std::string window = xdotool({"search", "--sync", "--class", "^lumenquill$"});
  window = window.substr(0, window.find('\n'));
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(xdotool({"getwindowname", window}), "Lumenquill\n");
  const auto props =
      runChild({xprop, "-id", window, "WM_CLASS", "_NET_WM_ICON"}, {{"DISPLAY", display_}}, 20s);
  EXPECT_NE(props.out.find("WM_CLASS(STRING) = \"lumenquill\""), std::string::npos) << props.out;
  EXPECT_NE(props.out.find("Icon (128 x 128)"), std::string::npos)
      << props.out.substr(0, 200) << "\ngame log:\n"
      << game_->err();
  game_->signal(SIGTERM);
  EXPECT_EQ(game_->wait(10s), 0) << game_->err();
}

}  // namespace
}  // namespace lq::window
