/*
 * Checks DesktopReminders, which turns a scheduled notification into a systemd user timer and the
 * service it starts. schedule and cancelAll return while the files and commands are still being
 * worked on, so a test calls waitIdle before it reads the unit directory or the recorded commands,
 * and poll before it looks for the outcome in the log. The fixture's recorder answers in place of
 * systemctl; other tests run real programs, up to a notification sent over a D-Bus session.
 */
#include "backends/sdl/desktop_reminders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "backends/headless/recorders.h"

namespace lq::sdl {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Only the day varies, so that two reminders can be told apart by the date in the timer file.
LocalNotification weekly(int day = 30) {
  LocalNotification n;
  n.title = "You can really solve this";
  n.text = "Come and unlock new reminders!";
  n.fireAt = {2026, 12, day, 9, 5, 0, 3};
  return n;
}

// Gives each test its own unit directory and a setup in which every service seems to be there, so
// a test spoils just the part it is about.
class DesktopRemindersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side apart; remove_all clears what an
    // aborted run may have left under the same name.
    dir = fs::temp_directory_path() /
          ("lq-reminders-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    setup.unitDir = dir / "systemd" / "user";
    setup.systemctl = "true";  // found on PATH; the recorder answers in its place
    setup.notifySend = "true";
    setup.sessionBus = true;
    // Short, because the test with the hanging scheduler waits it out in full.
    setup.timeout = 300ms;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Records each command without its program name.
  ProgramRunner recorder(bool showEnvironmentOk = true) {
    // The lambda holds this, so it must not outlive the fixture; a DesktopReminders local to a
    // test body is gone by then. The lock is needed because commands arrive while the test body
    // goes on.
    return [this, showEnvironmentOk](const std::vector<std::string>& argv) {
      std::lock_guard lock(m);
      std::string line;
      for (std::size_t i = 1; i < argv.size(); ++i) line += (i > 1 ? " " : "") + argv[i];
      commands.push_back(line);
      ProgramRun r;
      r.started = true;
      // Only the question whether a user manager answers can fail; other commands exit with 0.
      r.exitCode = line == "--user show-environment" && !showEnvironmentOk ? 1 : 0;
      return r;
    };
  }
  std::vector<std::string> recorded() {
    std::lock_guard lock(m);
    return commands;
  }

  fs::path dir;
  ReminderSetup setup;
  headless::RecordingLog log;
  std::mutex m;
  std::vector<std::string> commands;
};

TEST_F(DesktopRemindersTest, ASchedulePutsOneTimerInTheUsersScheduler) {
  DesktopReminders r(log, setup, recorder());
  const std::int32_t id = r.schedule(weekly(), "channel_id");
  // Checked before waitIdle: the id counts as scheduled as soon as the call returns, not when
  // systemctl is done.
  EXPECT_EQ(r.status(id), NotificationStatus::Scheduled);
  ASSERT_TRUE(r.waitIdle(5s));
  // The order matters. daemon-reload makes systemd read the new unit files before enable names the
  // timer, and restart, unlike start, also makes a timer that is already running take up the new
  // date.
  EXPECT_EQ(recorded(), (std::vector<std::string>{"--user show-environment", "--user daemon-reload",
                                                  "--user enable lumenquill-reminder.timer",
                                                  "--user restart lumenquill-reminder.timer"}));
  const std::string timer = read(setup.unitDir / "lumenquill-reminder.timer");
  EXPECT_NE(timer.find("OnCalendar=2026-12-30 09:05:00\n"), std::string::npos) << timer;
  EXPECT_NE(timer.find("Persistent=true\n"), std::string::npos);
  EXPECT_NE(timer.find("Unit=lumenquill-reminder.service\n"), std::string::npos);
  const std::string service = read(setup.unitDir / "lumenquill-reminder.service");
  // The "--" ends the options of notify-send, so a title that begins with a dash would still be
  // read as text.
  EXPECT_NE(service.find("ExecStart=\"" + findProgram("true") +
                         "\" \"--app-name=Lumenquill\" \"--\" \"You can really solve this\" "
                         "\"Come and unlock new reminders!\"\n"),
            std::string::npos)
      << service;
  // No file is left half written beside them.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(setup.unitDir)) ++files;
  EXPECT_EQ(files, 2u);
  r.poll();
  EXPECT_TRUE(log.contains("reminder set for 2026-12-30 09:05"));
}

TEST_F(DesktopRemindersTest, ReplacingThePendingReminderLeavesOnlyTheLatest) {
  DesktopReminders r(log, setup, recorder());
  const std::int32_t first = r.schedule(weekly(29), "channel_id");
  r.cancelAll();
  const std::int32_t second = r.schedule(weekly(30), "channel_id");
  // Both reminders use the same unit name, so the old id must not pass for scheduled just because
  // a timer is there.
  EXPECT_NE(r.status(first), NotificationStatus::Scheduled);
  EXPECT_EQ(r.status(second), NotificationStatus::Scheduled);
  ASSERT_TRUE(r.waitIdle(5s));
  EXPECT_NE(read(setup.unitDir / "lumenquill-reminder.timer").find("2026-12-30"),
            std::string::npos);
  // Cancelling deletes both unit files, and the closing daemon-reload makes systemd forget them.
  r.cancelAll();
  ASSERT_TRUE(r.waitIdle(5s));
  EXPECT_EQ(recorded().back(), "--user daemon-reload");
  EXPECT_NE(std::find(recorded().begin(), recorded().end(),
                      "--user disable --now lumenquill-reminder.timer"),
            recorded().end());
  EXPECT_FALSE(fs::exists(setup.unitDir / "lumenquill-reminder.timer"));
  EXPECT_FALSE(fs::exists(setup.unitDir / "lumenquill-reminder.service"));
}

// Without a scheduler or a notification service: one line, no files, no more commands.
TEST_F(DesktopRemindersTest, ADesktopWithoutTheServicesSaysSoOnce) {
  // spoil breaks one thing in a copy of the setup; the lambdas capture nothing, so they convert to
  // a plain function pointer.
  struct Case {
    const char* what;
    void (*spoil)(ReminderSetup&);
    bool showEnvironmentOk;
  };
  const Case cases[] = {
      {"no user manager", [](ReminderSetup&) {}, false},
      {"no session bus", [](ReminderSetup& s) { s.sessionBus = false; }, true},
      {"no notify-send", [](ReminderSetup& s) { s.notifySend = "lq-no-such-program"; }, true},
      {"no systemctl", [](ReminderSetup& s) { s.systemctl = "lq-no-such-program"; }, true},
      {"no home", [](ReminderSetup& s) { s.unitDir.clear(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReminderSetup s = setup;
    c.spoil(s);
    headless::RecordingLog quiet;
    {
      DesktopReminders r(quiet, s, recorder(c.showEnvironmentOk));
      r.schedule(weekly(), "channel_id");
      ASSERT_TRUE(r.waitIdle(5s));
      // The first schedule has found the service missing by now, so this one gets an id that is
      // Unknown and must add no second line to the log.
      const std::int32_t id = r.schedule(weekly(), "channel_id");
      r.cancelAll();
      EXPECT_EQ(r.status(id), NotificationStatus::Unknown);
      r.poll();
    }
    EXPECT_EQ(quiet.lines().size(), 1u);
    EXPECT_TRUE(quiet.errors().empty());
    // The row without a home has no path to look at, so it checks that the fixture's directory was
    // not created instead.
    EXPECT_FALSE(fs::exists(s.unitDir.empty() ? setup.unitDir : s.unitDir));
    std::lock_guard lock(m);
    // A row may record nothing at all; the one command allowed is the question to the user
    // manager.
    for (const std::string& cmd : commands) EXPECT_EQ(cmd, "--user show-environment");
    commands.clear();
  }
}

// A scheduler that never answers is killed at the time-out; the call that asked returned
// long before, and the game ends without waiting for it.
TEST_F(DesktopRemindersTest, AHangingSchedulerTimesOut) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  const fs::path hang = bin / "systemctl";
  {
    // The block closes the script before it is run, since Linux refuses to execute a file that is
    // still open for writing.
    std::ofstream f(hang);
    // exec puts sleep in the place of the shell, so the process that gets killed is the sleep
    // itself and not a parent that leaves it running.
    f << "#!/bin/sh\nexec sleep 30\n";
  }
  fs::permissions(hang, fs::perms::owner_all);
  setup.systemctl = hang.string();
  // Declared outside the block and read after r is gone, when no command can still be writing to
  // it.
  ProgramRun seen;
  {
    DesktopReminders r(log, setup, [&](const std::vector<std::string>& argv) {
      ProgramRun run = runProgram(argv, setup.timeout);
      // The script hangs on this question too. Its result is replaced by a good answer, or the
      // work would end here as it does without a user manager and never reach daemon-reload.
      if (argv.back() == "show-environment") return ProgramRun{true, false, 0};
      seen = run;
      return run;
    });
    r.schedule(weekly(), "channel_id");
    // 0ms asks without waiting. Two runs that each hang for 300 ms lie ahead, so the work cannot
    // be done yet.
    EXPECT_FALSE(r.waitIdle(0ms));  // still at work after the call returned
    ASSERT_TRUE(r.waitIdle(10s));
    r.poll();
  }
  EXPECT_TRUE(seen.timedOut);
  log.expectErrors(1);
  EXPECT_TRUE(log.contains("reminder: systemctl --user daemon-reload did not answer in time"));
}

TEST(UnitArgument, QuotesSoSystemdReadsTheTextBack) {
  // systemd expands % and $ in a command line, so both are doubled. A line break or a NUL gives
  // nullopt instead of a quoted text. The length 5 keeps the NUL and the x after it, where a plain
  // literal would end at the NUL.
  const std::pair<std::string, std::optional<std::string>> table[] = {
      {"plain words", "\"plain words\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"100% sure", "\"100%% sure\""},
      {"$HOME", "\"$$HOME\""},
      {"line\nbreak", std::nullopt},
      {std::string("nul\0x", 5), std::nullopt},
  };
  for (const auto& [arg, quoted] : table) EXPECT_EQ(unitArgument(arg), quoted) << arg;
}

TEST(RunProgram, RunsByArgumentVectorWithoutAShell) {
  EXPECT_TRUE(runProgram({"true"}, 5s).ok());
  EXPECT_EQ(runProgram({"false"}, 5s).exitCode, 1);
  EXPECT_FALSE(runProgram({"lq-no-such-program"}, 5s).started);
  // Shell syntax is one argument like any other: nothing is expanded or run.
  EXPECT_EQ(runProgram({"test", "$(true)", "=", "x"}, 5s).exitCode, 1);
  // Split at the semicolon this would be two commands; as one argument it equals itself and test
  // exits with 0.
  EXPECT_TRUE(runProgram({"test", "a;b", "=", "a;b"}, 5s).ok());
}

// The command the timer runs, sent through a real D-Bus session to a stand-in
// notification service.
TEST(ReminderOverDBus, ASessionBusReceivesTheReminder) {
#ifndef LQ_NOTIFICATION_SINK
  GTEST_SKIP() << "the stand-in notification service was not built (no GLib)";
#else
  if (findProgram("dbus-run-session").empty() || findProgram("notify-send").empty())
    GTEST_SKIP() << "needs dbus-run-session and notify-send (dbus, libnotify-bin)";
  headless::RecordingLog log;
  ReminderSetup setup;
  // Nothing is scheduled here: r only supplies the command through fireCommand, and the test runs
  // it itself.
  DesktopReminders r(log, setup);
  const fs::path out = fs::temp_directory_path() / ("lq-dbus-reminder-" + std::to_string(getpid()));
  // A file left by an earlier run must not pass for an answer.
  fs::remove(out);
  std::vector<std::string> argv = {"dbus-run-session", "--", LQ_NOTIFICATION_SINK, out.string()};
  for (const std::string& a : r.fireCommand(weekly())) argv.push_back(a);
  const ProgramRun run = runProgram(argv, 20s);
  EXPECT_TRUE(run.ok()) << "exit " << run.exitCode << (run.timedOut ? ", timed out" : "");
  EXPECT_EQ(read(out),
            "app=Lumenquill\nsummary=You can really solve this\n"
            "body=Come and unlock new reminders!\n");
  fs::remove(out);
#endif
}

}  // namespace
}  // namespace lq::sdl
