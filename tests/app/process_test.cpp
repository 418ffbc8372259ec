// The lumenquill program as a player, a script or a tester starts it.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/child_process.h"
#include "content/chapter_loader.h"
#include "nlohmann/json.hpp"
#include "puzzle/kept_board.h"
#include "puzzle/redaction.h"

namespace lq::app {
namespace {

using lq::testing::ChildResult;
using lq::testing::EnvChanges;
using lq::testing::firstLine;
using lq::testing::headless;
using lq::testing::runChild;
using lq::testing::TempDir;

const std::string kGame = LQ_GAME_EXE;
const std::string kTool = LQ_TOOL_EXE;

TEST(GameProcessTest, HelpVersionAndBadCommandLines) {
  const ChildResult help = runChild({kGame, "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--autoplay CHAPTER:LEVEL"), std::string::npos);
  const ChildResult version = runChild({kGame, "--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out.rfind("lumenquill ", 0), 0u);
  const ChildResult bad = runChild({kGame, "--frames", "3"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_EQ(bad.err, "lumenquill: --frames only goes with --screenshot\n");
  TempDir data;
  const ChildResult screen =
      runChild({kGame, "--data-dir", data.path(), "--screen", "Nowhere"}, headless());
  EXPECT_EQ(screen.exitCode, 2);
  EXPECT_NE(screen.err.find("there is no screen \"Nowhere\"; the screens are: "), std::string::npos)
      << screen.err;
}

// The QA bot on the real program and the real store: the level is marked and paid, as the
// save tool reads it afterwards.
TEST(GameProcessTest, AutoplaySolvesTheFirstMindLevelIntoTheStore) {
  TempDir data;
  // Locked, the chapter is not played: the bot says so.
  const ChildResult locked =
      runChild({kGame, "--data-dir", data.path(), "--autoplay", "mind:1"}, headless());
  EXPECT_EQ(locked.exitCode, 1);
  EXPECT_NE(locked.err.find("error: autoplay mind:1: the chapter is locked"), std::string::npos)
      << locked.err;
  ASSERT_EQ(
      runChild({kTool, "--data-dir", data.path(), "prefs", "set", "mindlock", "unlocked", "--text"})
          .exitCode,
      0);
  const ChildResult run =
      runChild({kGame, "--data-dir", data.path(), "--autoplay", "mind:1"}, headless());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("autoplay: mind:1 solved"), std::string::npos) << run.err;
  const ChildResult level =
      runChild({kTool, "--data-dir", data.path(), "prefs", "get", "mindlevel"});
  ASSERT_EQ(level.exitCode, 0) << level.err;
  EXPECT_EQ(level.out.substr(0, 1), "1");
  const ChildResult coins = runChild({kTool, "--data-dir", data.path(), "prefs", "get", "coins"});
  ASSERT_EQ(coins.exitCode, 0) << coins.err;
  const auto mind = content::loadChapterFile("assets/content/mind.json");
  ASSERT_TRUE(mind.ok());
  EXPECT_EQ(firstLine(coins.out), std::to_string(mind.chapter->levels[0].rewards));

  // Played again, the level is done: the bot says why it cannot, and fails.
  const ChildResult again =
      runChild({kGame, "--data-dir", data.path(), "--autoplay", "mind:1"}, headless());
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_NE(again.err.find("error: autoplay mind:1: the level is completed already"),
            std::string::npos)
      << again.err;
}

// A new player's road through the real program, its store and its unlock screens.
TEST(GameProcessTest, AutoplayPathUnlocksAndPlaysTheFirstLevelsFromAFreshStore) {
  TempDir dir;
  const ChildResult run = runChild(
      {kGame, "--data-dir", dir / "data", "--autoplay-path", "--screenshot", dir / "end.png"},
      headless());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("autoplay-path: done: unlocked begin, played begin:1, unlocked dawn, "
                         "played dawn:1, mind refused"),
            std::string::npos)
      << run.err;
  for (auto [key, want] :
       {std::pair{"beginlock", "unlocked"}, {"dawnlock", "unlocked"}, {"savedScene", "journey"}}) {
    const ChildResult got = runChild({kTool, "--data-dir", dir / "data", "prefs", "get", key});
    EXPECT_EQ(firstLine(got.out), want) << key;
  }
}

TEST(GameProcessTest, RefusesBrokenContentNamingFileLevelAndProblem) {
  TempDir dir;
  const std::filesystem::path content = dir / "content";
  std::filesystem::copy("assets/content", content);
  // Level 2 of mind loses its quote.
  std::string text = lq::testing::readFile((content / "mind.json").string());
  const std::string second = "\"A double minded man is unstable in all his ways.\"";
  const auto at = text.find(second);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, second.size(), "\"\"");
  std::ofstream(content / "mind.json", std::ios::trunc) << text;

  TempDir data;
  const ChildResult run =
      runChild({kGame, "--data-dir", data.path(), "--content", content.string()}, headless());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Lumenquill cannot start"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find((content / "mind.json").string() + ", level 2, quotes: is empty"),
            std::string::npos)
      << run.err;
  // Nothing was started: no store was made.
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

// An author's own folder: its quotes are the ones played.
TEST(GameProcessTest, PlaysTheQuotesOfAnotherContentFolder) {
  TempDir dir;
  const std::filesystem::path content = dir / "content";
  std::filesystem::copy("assets/content", content);
  std::string text = lq::testing::readFile((content / "mind.json").string());
  const std::string first = "\"Hear instruction, and be wise, and refuse it not.\"";
  const auto at = text.find(first);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, first.size(), "\"Quiet zeal waxes, joy grows.\"");
  std::ofstream(content / "mind.json", std::ios::trunc) << text;

  EnvChanges env = headless();
  env["LQ_DUMP_STATE"] = dir / "state.json";
  ASSERT_EQ(runChild({kTool, "--data-dir", dir / "data", "prefs", "set", "mindlock", "unlocked",
                      "--text"})
                .exitCode,
            0);
  const ChildResult run = runChild(
      {kGame, "--data-dir", dir / "data", "--content", content.string(), "--autoplay", "mind:1",
       "--screenshot", dir / "shot.png", "--screenshot-at", "puzzle", "--frames", "2"},
      env);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string state = lq::testing::readFile(dir / "state.json");
  // Every field is named by its right letter and place: "*Z6" or "ZZ6".
  for (const char* field : {"Q0\"", "Z6\"", "J18\"", "S26\""}) {
    EXPECT_NE(state.find(field), std::string::npos) << field << " in " << state;
  }
}

// Killed in the middle of a level, the game loses nothing: the letter typed is back when
// the level opens again, and the coins are as they were.
TEST(GameProcessTest, AHalfSolvedLevelSurvivesASigkill) {
  TempDir dir;
  const std::string data = dir / "data";
  ASSERT_EQ(runChild({kTool, "--data-dir", data, "prefs", "set", "mindlock", "unlocked", "--text"})
                .exitCode,
            0);
  ASSERT_EQ(runChild({kTool, "--data-dir", data, "prefs", "set", "coins", "45", "--int"}).exitCode,
            0);
  auto get = [&](const char* key) {
    const ChildResult r = runChild({kTool, "--data-dir", data, "prefs", "get", key});
    return r.exitCode == 0 ? firstLine(r.out) : std::string();
  };
  std::string kept;
  {
    // The bot types one letter and then stands still, as a player who stopped.
    lq::testing::Child game({kGame, "--data-dir", data, "--autoplay", "mind:1", "--screenshot",
                             dir / "held.png", "--screenshot-at", "typing", "--frames", "100000"},
                            headless());
    ASSERT_TRUE(game.started());
    for (int i = 0; i < 400 && kept.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      kept = get("mindBoard");
    }
    ASSERT_FALSE(kept.empty()) << game.err();
    game.signal(SIGKILL);
    game.wait(std::chrono::seconds(10));
  }
  EXPECT_EQ(get("mindBoard"), kept);
  EXPECT_EQ(get("coins"), "45");

  EnvChanges env = headless();
  env["LQ_DUMP_STATE"] = dir / "state.json";
  const ChildResult reopened =
      runChild({kGame, "--data-dir", data, "--autoplay", "mind:1", "--screenshot",
                dir / "reopened.png", "--screenshot-at", "puzzle", "--frames", "2"},
               env);
  ASSERT_EQ(reopened.exitCode, 0) << reopened.err;
  const auto mind = content::loadChapterFile("assets/content/mind.json");
  ASSERT_TRUE(mind.ok());
  const std::u32string text = puzzle::boardText(mind.chapter->levels[0].quote);
  const auto board = puzzle::readKeptBoard(kept, 1, text).board;
  ASSERT_TRUE(board) << kept;
  const auto state = nlohmann::json::parse(lq::testing::readFile(dir / "state.json"));
  int typed = 0;
  for (std::size_t i = 0; i < board->hidden.size(); ++i) {
    if (board->states[i] == puzzle::kKeptEmpty) continue;
    ++typed;
    const std::string suffix = std::to_string(board->hidden[i]);
    bool found = false;
    for (const auto& f : state["fields"]) {
      const std::string name = f["name"];
      if (name[0] == '*' && name.substr(2) == suffix) {
        found = true;
        EXPECT_EQ(f["text"], std::string(1, board->states[i])) << name;
      }
    }
    EXPECT_TRUE(found) << suffix;
  }
  EXPECT_GT(typed, 0);
  EXPECT_EQ(get("coins"), "45");
}

TEST(GameProcessTest, WithoutADisplaySaysSoAndPointsToScreenshots) {
  TempDir data;
  const ChildResult run =
      runChild({kGame, "--data-dir", data.path()},
               {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("--screenshot"), std::string::npos);
}

std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
  auto be = [&](std::size_t at) {
    return (std::uint32_t{static_cast<unsigned char>(bytes[at])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) |
           std::uint32_t{static_cast<unsigned char>(bytes[at + 3])};
  };
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  return {be(16), be(20)};
}

// The GL drivers SDL loads for a hidden or real window (Mesa) leave allocations behind that
// LeakSanitizer cannot attribute once they are unloaded; runs on them skip the leak check.
// The game's own code is leak-checked in process and in the dummy-driver runs.
EnvChanges withGlDrivers(EnvChanges env) {
  env["LSAN_OPTIONS"] = "detect_leaks=0";
  return env;
}

// A screenshot needs no display at all: the picture is the canvas at its own size.
TEST(GameProcessTest, ScreenshotsWithoutADisplay) {
  TempDir dir;
  const ChildResult hub = runChild(
      {kGame, "--data-dir", dir / "data", "--screenshot", dir / "hub.png", "--frames", "5"},
      withGlDrivers({{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}}));
  ASSERT_EQ(hub.exitCode, 0) << hub.err;
  EXPECT_EQ(pngSize(lq::testing::readFile(dir / "hub.png")), std::make_pair(480u, 854u));

  ASSERT_EQ(runChild({kTool, "--data-dir", dir / "data", "prefs", "set", "beginlock", "unlocked",
                      "--text"})
                .exitCode,
            0);
  const ChildResult puzzle =
      runChild({kGame, "--data-dir", dir / "data", "--autoplay", "begin:1", "--screenshot",
                dir / "typing.png", "--screenshot-at", "typing", "--frames", "5"},
               withGlDrivers({{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}}));
  ASSERT_EQ(puzzle.exitCode, 0) << puzzle.err;
  EXPECT_EQ(pngSize(lq::testing::readFile(dir / "typing.png")), std::make_pair(480u, 854u));

  const ChildResult unwritable =
      runChild({kGame, "--data-dir", dir / "data", "--screenshot", dir / "no/such/dir/x.png"},
               withGlDrivers({{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}}));
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

// A screenshot run that taps a link opens nothing outside the game: the desktop's opener
// (here a stand-in on PATH that leaves a mark) never runs, and the log names the link.
TEST(GameProcessTest, AScreenshotRunThatTapsALinkOpensNothing) {
  TempDir dir;
  std::filesystem::create_directories(dir / "bin");
  const std::string opener = dir / "bin/xdg-open";
  {
    std::ofstream script(opener);
    script << "#!/bin/sh\necho \"$@\" >> '" << (dir / "opened") << "'\n";
  }
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  EnvChanges env = headless();
  env["LQ_VERBOSE"] = "1";
  const char* path = std::getenv("PATH");
  env["PATH"] = (dir / "bin") + ":" + (path ? path : "/usr/bin:/bin");
  const ChildResult run =
      runChild({kGame, "--data-dir", dir / "data", "--screen", "about", "--screenshot",
                dir / "about.png", "--tap", "FaqButton", "--frames", "20"},
               env);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("link not opened in a screenshot or QA run: https://lumenquill.app/faq"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "opened"));
}

// SIGTERM (a logout, a killed terminal) ends the game the ordinary way: saved, exit 0.
TEST(GameProcessTest, TerminationSavesAndExitsCleanly) {
  TempDir dir;
  EnvChanges env = headless();
  env["LQ_DUMP_STATE"] = dir / "state.json";
  lq::testing::Child game({kGame, "--data-dir", dir / "data", "--screen", "mindChapter"}, env);
  for (int i = 0; i < 500 && !std::filesystem::exists(dir / "state.json"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(std::filesystem::exists(dir / "state.json")) << game.err();
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait(std::chrono::seconds(10)), 0) << game.err();
  EXPECT_TRUE(std::filesystem::exists(dir / "data/prefs.db"));
}

}  // namespace
}  // namespace lq::app
