/*
 * Sets the game's reminder as a systemd user timer whose service runs notify-send. schedule() and
 * cancelAll() only record the newest wish; a single worker thread, started by the first of them,
 * writes or removes the unit files and calls systemctl, so the game does not wait for either. The
 * worker queues its messages, and poll() passes them to the log on the caller's thread.
 */
#include "backends/sdl/desktop_reminders.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace lq::sdl {

namespace fs = std::filesystem;

// Quotes one argument for an ExecStart line. systemd expands % and $ there, so both are doubled:
// 50% "now" becomes "50%% \"now\"". A control character, such as a line break that would end the
// setting early, refuses the whole argument.
std::optional<std::string> unitArgument(std::string_view arg) {
  std::string out = "\"";
  for (char c : arg) {
    // Unsigned, so that the bytes of UTF-8 text are not taken for negative values and refused as
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return std::nullopt;
    if (c == '\\' || c == '"') out += '\\';
    if (c == '%') out += '%';
    if (c == '$') out += '$';
    out += c;
  }
  return out + "\"";
}

ReminderSetup ReminderSetup::fromEnvironment() {
  ReminderSetup s;
  // Test runs of the game leave the player's own scheduler alone.
  const char* off = std::getenv("LQ_REMINDERS");
  if (off && std::string_view(off) == "off") return s;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // Only absolute paths are taken. When neither variable gives one, unitDir is not set here, and
  // the worker treats an empty unitDir as having no scheduler.
  if (config && *config == '/') {
    s.unitDir = fs::path(config) / "systemd" / "user";
  } else if (home && *home == '/') {
    s.unitDir = fs::path(home) / ".config" / "systemd" / "user";
  }
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  // Either an address or a socket named "bus" in the runtime directory will do. The error code
  // keeps exists() from throwing.
  s.sessionBus = (bus && *bus) || (runtime && fs::exists(fs::path(runtime) / "bus", ec));
  return s;
}

namespace {

// Writes a file whole or not at all: a new file beside it, flushed, then renamed over.
bool writeWhole(const fs::path& file, const std::string& text) {
  // In the same directory, so the rename stays within one file system and replaces the old file in
  // one step.
  const fs::path tmp = file.string() + ".new-" + std::to_string(getpid());
  const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  // write() may take only part of the text, so it goes on from where the last call stopped.
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Flushed before the rename, so that after a crash the final name does not stand for contents
  // that never reached the disk.
  const bool ok = done == text.size() && fsync(fd) == 0;
  close(fd);
  std::error_code ec;
  // The comma runs the rename and then tests its error code; a failed write skips the rename
  // altogether. Either way the temporary file is removed.
  if (!ok || (fs::rename(tmp, file, ec), ec)) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

std::vector<std::string> fireArgs(const std::string& notifySend, const LocalNotification& n) {
  std::string program = findProgram(notifySend);
  if (program.empty()) program = notifySend;
  // The "--" ends the options, so a title that begins with a dash is still shown as text.
  return {program, "--app-name=Lumenquill", "--", n.title, n.text};
}

std::optional<std::string> serviceText(const std::vector<std::string>& args) {
  std::string exec;
  for (const std::string& arg : args) {
    // One refused argument drops the whole unit, rather than running a command with a piece
    // missing.
    const std::optional<std::string> quoted = unitArgument(arg);
    if (!quoted) return std::nullopt;
    exec += (exec.empty() ? "" : " ") + *quoted;
  }
  return "# The weekly reminder of Lumenquill, written again at every start of the game.\n"
         "[Unit]\nDescription=Lumenquill reminder\n\n"
         "[Service]\nType=oneshot\nExecStart=" +
         exec + "\n";
}

}  // namespace

// State shared by the game's thread and the worker, guarded by m throughout. Work is outstanding
// while asked differs from applied. unavailable is never cleared once set, and finished is the
// last thing the worker sets.
struct DesktopReminders::Shared {
  std::mutex m;
  std::condition_variable cv;
  std::optional<LocalNotification> wanted;
  std::uint64_t asked = 0;
  std::uint64_t applied = 0;
  bool stop = false;
  bool finished = false;
  bool unavailable = false;
  bool started = false;
  std::vector<std::pair<bool, std::string>> lines;  // error?, text
};

DesktopReminders::DesktopReminders(Log& log, ReminderSetup setup, ProgramRunner runner)
    : log_(log),
      setup_(std::move(setup)),
      runner_(std::move(runner)),
      shared_(std::make_shared<Shared>()) {
  if (!runner_) {
    // Copied to a local so that the lambda does not capture this, which the worker may outlive.
    const auto timeout = setup_.timeout;
    runner_ = [timeout](const std::vector<std::string>& argv) { return runProgram(argv, timeout); };
  }
}

DesktopReminders::~DesktopReminders() {
  std::unique_lock lock(shared_->m);
  if (!shared_->started) return;
  // This does not cancel a request: the worker first applies what is outstanding, and leaves only
  // once asked equals applied.
  shared_->stop = true;
  shared_->cv.notify_all();
  // A scheduler that hangs must not keep the game from ending: after a while the worker
  // is left to finish on its own (it holds its own copy of what it needs).
  shared_->cv.wait_for(lock, setup_.timeout + std::chrono::milliseconds(500),
                       [&] { return shared_->finished; });
}

void DesktopReminders::registerChannel(const NotificationChannel&) {
  // A desktop has no channels: every reminder of the game goes out the same way.
}

std::int32_t DesktopReminders::schedule(const LocalNotification& n, std::string_view) {
  // There is one reminder at a time: a new one replaces the last, and the older identifier then
  // reports Unknown. The worker never touches the identifiers, so they need no lock.
  pendingId_ = ++lastId_;
  request(n);
  return pendingId_;
}

NotificationStatus DesktopReminders::status(std::int32_t id) const {
  std::lock_guard lock(shared_->m);
  // Scheduled means that this is the newest wish, not that systemd has it yet.
  if (shared_->unavailable || id != pendingId_ || !shared_->wanted)
    return NotificationStatus::Unknown;
  return NotificationStatus::Scheduled;
}

void DesktopReminders::cancelAll() {
  pendingId_ = 0;
  // Sent even when nothing was scheduled in this run, so that units left by an earlier run are
  // removed too.
  request(std::nullopt);
}

std::vector<std::string> DesktopReminders::fireCommand(const LocalNotification& n) const {
  return fireArgs(setup_.notifySend, n);
}

std::optional<std::string> DesktopReminders::serviceUnit(const LocalNotification& n) const {
  return serviceText(fireCommand(n));
}

std::string DesktopReminders::timerUnit(const LocalNotification& n) {
  // A full date makes the timer fire once: 5 March 2026 at 9:07 gives "2026-03-05 09:07:00". With
  // Persistent, a time missed while the timer was inactive is made up when it is next started.
  const LocalDateTime& t = n.fireAt;
  return fmt::format(
      "# The weekly reminder of Lumenquill, written again at every start of the game.\n"
      "[Unit]\nDescription=Lumenquill reminder time\n\n"
      "[Timer]\nOnCalendar={:04}-{:02}-{:02} {:02}:{:02}:{:02}\nPersistent=true\n"
      "Unit={}\n\n[Install]\nWantedBy=timers.target\n",
      t.year, t.month, t.day, t.hour, t.minute, t.second, kService);
}

void DesktopReminders::request(std::optional<LocalNotification> wanted) {
  std::unique_lock lock(shared_->m);
  if (shared_->unavailable) return;
  shared_->wanted = std::move(wanted);
  // Requests made while the worker is busy collapse into one: if asked goes from 1 to 3, only the
  // newest wish is applied.
  ++shared_->asked;
  shared_->cv.notify_all();
  if (shared_->started) return;
  shared_->started = true;
  lock.unlock();

  // The worker owns copies of everything it uses, so it may outlive this object.
  auto shared = shared_;
  const ReminderSetup setup = setup_;
  const ProgramRunner run = runner_;
  const std::string service = kService, timer = kTimer;
  std::thread([shared, setup, run, service, timer] {
    // Takes the lock itself, so it must be called with the lock released, as must ctl, which calls
    // it on failure.
    auto say = [&](bool error, std::string text) {
      std::lock_guard lock(shared->m);
      shared->lines.emplace_back(error, std::move(text));
    };
    auto ctl = [&](std::vector<std::string> args) {
      args.insert(args.begin(), {setup.systemctl, "--user"});
      const ProgramRun r = run(args);
      if (r.ok()) return true;
      std::string what;
      // Starts at 1 to leave out the program's path, giving for example "systemctl --user
      // daemon-reload failed".
      for (std::size_t i = 1; i < args.size(); ++i) what += (i > 1 ? " " : "") + args[i];
      say(true, r.timedOut ? fmt::format("reminder: systemctl {} did not answer in time", what)
                           : fmt::format("reminder: systemctl {} failed", what));
      return false;
    };
    bool checked = false;
    std::unique_lock lock(shared->m);
    while (true) {
      shared->cv.wait(lock, [&] { return shared->stop || shared->asked != shared->applied; });
      if (shared->asked == shared->applied) break;  // stopped with nothing left to do
      // The number and the wish are copied together under the lock, which is then released, so the
      // game's thread is not held up while programs run.
      const std::uint64_t asked = shared->asked;
      const std::optional<LocalNotification> wanted = shared->wanted;
      lock.unlock();

      if (!checked) {
        checked = true;
        const bool tools = !setup.unitDir.empty() && !findProgram(setup.notifySend).empty() &&
                           setup.sessionBus && !findProgram(setup.systemctl).empty();
        // The programs and settings are checked first; only then is systemctl run, to see whether
        // the user's systemd answers.
        const bool scheduler = tools && run({setup.systemctl, "--user", "show-environment"}).ok();
        if (!scheduler) {
          lock.lock();
          shared->unavailable = true;
          // Added directly, because say() would lock the mutex this thread already holds.
          shared->lines.emplace_back(
              false,
              "reminder: no weekly reminder on this desktop (it needs a systemd user session, "
              "a D-Bus session and notify-send)");
          // Counts the request as dealt with, so waitIdle() does not wait for work that will not
          // be done. Later requests return early.
          shared->applied = shared->asked;
          shared->cv.notify_all();
          break;
        }
      }

      const fs::path dir = setup.unitDir;
      std::error_code ec;
      if (wanted) {
        fs::create_directories(dir, ec);
        // The service is written before the timer that names it, and a failure on the first leaves
        // the timer file as it was.
        const fs::path timerFile = dir / timer, serviceFile = dir / service;
        const std::optional<std::string> serviceUnit =
            serviceText(fireArgs(setup.notifySend, *wanted));
        if (!serviceUnit) {
          say(true, "reminder: its text holds control characters; not set");
        } else if (!writeWhole(serviceFile, *serviceUnit) ||
                   !writeWhole(timerFile, DesktopReminders::timerUnit(*wanted))) {
          say(true, fmt::format("reminder: cannot write its units in {}", dir.string()));
        } else if (ctl({"daemon-reload"}) && ctl({"enable", timer}) && ctl({"restart", timer})) {
          // Reached only when all three calls succeed: the reload reads the new files, enabling
          // keeps the timer for later sessions, and the restart makes a running timer take the new
          // date.
          const LocalDateTime& t = wanted->fireAt;
          say(false, fmt::format("reminder set for {:04}-{:02}-{:02} {:02}:{:02}", t.year, t.month,
                                 t.day, t.hour, t.minute));
        }
      } else {
        // The timer is stopped while its unit file is still there; then the files go, and the
        // reload makes systemd forget them. A failed step does not hold back the next.
        ctl({"disable", "--now", timer});
        fs::remove(dir / timer, ec);
        fs::remove(dir / service, ec);
        ctl({"daemon-reload"});
      }

      lock.lock();
      // Uses the number copied earlier, not the current one: a request that arrived meanwhile
      // keeps the two apart, and the loop runs again. A failed attempt also counts as applied and
      // is not retried.
      shared->applied = asked;
      shared->cv.notify_all();
    }
    shared->finished = true;
    shared->cv.notify_all();
  }).detach();
}

void DesktopReminders::poll() {
  std::vector<std::pair<bool, std::string>> lines;
  {
    std::lock_guard lock(shared_->m);
    // Swapped out under the lock and logged after it, so a slow log does not hold up the worker.
    lines.swap(shared_->lines);
  }
  for (auto& [error, text] : lines) error ? log_.error(text) : log_.info(text);
}

bool DesktopReminders::waitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(shared_->m);
  // True at once when nothing was ever asked. It says that the requests were handled, not that
  // they succeeded.
  return shared_->cv.wait_for(lock, limit, [&] { return shared_->asked == shared_->applied; });
}

}  // namespace lq::sdl
