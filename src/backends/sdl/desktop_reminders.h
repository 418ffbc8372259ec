#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/run_program.h"
#include "platform/log.h"
#include "platform/notifications.h"

namespace lq::sdl {

// Where the desktop keeps what the reminder needs.
struct ReminderSetup {
  std::filesystem::path unitDir;  // the user's systemd units; empty: no scheduler
  std::string systemctl = "systemctl";
  std::string notifySend = "notify-send";
  bool sessionBus = false;  // a D-Bus session to show the notification in
  std::chrono::milliseconds timeout{4000};
  // From XDG_CONFIG_HOME or HOME, DBUS_SESSION_BUS_ADDRESS or XDG_RUNTIME_DIR; no
  // scheduler when LQ_REMINDERS is "off".
  static ReminderSetup fromEnvironment();
};

using ProgramRunner = std::function<ProgramRun(const std::vector<std::string>& argv)>;

// The weekly reminder on a desktop: a systemd user timer that runs notify-send, which shows
// the reminder through the freedesktop notification service on D-Bus, so it fires even when
// the game is closed. Every call returns at once; a worker thread writes the unit files
// (each whole or not at all) and runs systemctl by argument vectors with a time-out. Where
// the desktop has no user scheduler or no notification service, one log line says so and
// nothing else happens. Log lines of the worker are written by poll(), on the main thread.
class DesktopReminders : public Notifications {
 public:
  static constexpr const char* kTimer = "lumenquill-reminder.timer";
  static constexpr const char* kService = "lumenquill-reminder.service";

  DesktopReminders(Log& log, ReminderSetup setup, ProgramRunner runner = nullptr);
  ~DesktopReminders() override;
  DesktopReminders(const DesktopReminders&) = delete;
  DesktopReminders& operator=(const DesktopReminders&) = delete;

  void registerChannel(const NotificationChannel& channel) override;
  std::int32_t schedule(const LocalNotification& n, std::string_view channel) override;
  NotificationStatus status(std::int32_t id) const override;
  void cancelAll() override;

  void poll();
  // Waits for the worker to apply every request made so far (tests, the end of a run).
  bool waitIdle(std::chrono::milliseconds limit);

  // What the timer runs when the reminder is due, and the two unit files.
  std::vector<std::string> fireCommand(const LocalNotification& n) const;
  std::optional<std::string> serviceUnit(const LocalNotification& n) const;
  static std::string timerUnit(const LocalNotification& n);

 private:
  struct Shared;
  void request(std::optional<LocalNotification> wanted);

  Log& log_;
  ReminderSetup setup_;
  ProgramRunner runner_;
  std::shared_ptr<Shared> shared_;
  std::int32_t lastId_ = 0;
  std::int32_t pendingId_ = 0;
};

// One argument of a unit's ExecStart line, quoted so systemd reads it back unchanged
// (no specifier or variable expansion); nullopt for text with control characters.
std::optional<std::string> unitArgument(std::string_view arg);

}  // namespace lq::sdl
