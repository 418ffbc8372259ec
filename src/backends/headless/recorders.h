#pragma once
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace lq::headless {

// Log lines kept for tests. Error lines beyond the number a test expects make
// unexpectedErrors() non-empty, so a stray error fails the test that caused it.
class RecordingLog : public Log {
 public:
  struct Line {
    bool error;
    std::string text;
  };
  void info(std::string_view line) override;
  void error(std::string_view line) override;

  const std::vector<Line>& lines() const { return lines_; }
  std::vector<std::string> infos() const;
  std::vector<std::string> errors() const;
  bool contains(std::string_view text) const;
  std::size_t count(std::string_view text) const;
  void expectErrors(std::size_t n) { expectedErrors_ += n; }
  std::vector<std::string> unexpectedErrors() const;
  void clear() { lines_.clear(); }
  // Echo lines to stderr as they come (for the desktop's headless runs).
  bool echo = false;

 private:
  std::vector<Line> lines_;
  std::size_t expectedErrors_ = 0;
};

// Random numbers from a script first, then from a seeded generator. Scripted values
// outside the asked range are clamped into it, so a script can never break a caller.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(unsigned seed = 7) : gen_(seed) {}
  int range(int lo, int hi) override;
  void script(std::vector<int> values) {
    script_.insert(script_.end(), values.begin(), values.end());
  }
  std::size_t scriptLeft() const { return script_.size(); }
  std::size_t calls() const { return calls_; }

 private:
  std::deque<int> script_;
  std::mt19937 gen_;
  std::size_t calls_ = 0;
};

class SettableClock : public Clock {
 public:
  LocalDateTime now() const override { return now_; }
  void set(const LocalDateTime& t) { now_ = t; }

 private:
  LocalDateTime now_{2026, 12, 23, 9, 0, 0, 3};
};

struct PlayedSound {
  enum class Kind { Play, Pause, OneShot, Release };
  Kind kind;
  int source;
  std::string clip;
  float volume;
  bool loop;
};

class RecordingAudio : public Audio {
 public:
  void play(int source, std::string_view clip, bool loop, float volume) override;
  void pause(int source) override;
  void playOneShot(int source, std::string_view clip, float volume) override;
  void release(int source) override;

  const std::vector<PlayedSound>& events() const { return events_; }
  // Clips of one-shots in order (the sound cues).
  std::vector<std::string> oneShots() const;
  std::size_t oneShotCount(std::string_view clip) const;
  // Sources playing now, by the clip they play.
  bool playing(int source) const;
  std::vector<int> playingSources() const;
  void clear() { events_.clear(); }

 private:
  std::vector<PlayedSound> events_;
  std::map<int, bool> state_;
};

class RecordingHaptics : public Haptics {
 public:
  void vibrate() override { ++count; }
  int count = 0;
};

// A clipboard that takes every text, or refuses (a headless system, a denied browser
// permission); with `deferAnswers` it answers only when the test calls answerPending(),
// as a browser does some frames later.
class RecordingClipboard : public Clipboard {
 public:
  void setText(std::string_view t) override {
    text_ = std::string(t);
    ++writes;
  }
  std::string text() const override { return text_; }
  void copy(std::string_view t, CopyDone done) override {
    if (!refuse) setText(t);
    const CopyResult r = refuse ? CopyResult::Refused : CopyResult::Copied;
    if (deferAnswers) {
      pending_.push_back([done, r] {
        if (done) done(r);
      });
    } else if (done) {
      done(r);
    }
  }
  void answerPending() {
    auto answers = std::move(pending_);
    pending_.clear();
    for (auto& a : answers) a();
  }
  int writes = 0;
  bool refuse = false;
  bool deferAnswers = false;

 private:
  std::string text_;
  std::vector<std::function<void()>> pending_;
};

class RecordingLinks : public Links {
 public:
  void open(std::string_view url) override { opened.emplace_back(url); }
  std::vector<std::string> opened;
};

// Records every request with its listener; tests play the service by answering them.
class RecordingAds : public Ads {
 public:
  struct Request {
    enum class Kind { Initialise, Load, Show } kind;
    std::string unit;  // the game identifier for Initialise
    AdListener listener;
  };
  void initialise(std::string_view gameId, bool testMode, AdListener listener) override {
    requests.push_back({Request::Kind::Initialise, std::string(gameId), std::move(listener)});
    this->testMode = testMode;
  }
  void load(std::string_view unit, AdListener listener) override {
    requests.push_back({Request::Kind::Load, std::string(unit), std::move(listener)});
  }
  void show(std::string_view unit, AdListener listener) override {
    requests.push_back({Request::Kind::Show, std::string(unit), std::move(listener)});
  }
  std::size_t count(Request::Kind kind, std::string_view unit = {}) const;
  // The latest request of that kind (for that unit, when one is named); null when none.
  Request* last(Request::Kind kind, std::string_view unit = {});

  std::vector<Request> requests;
  bool testMode = false;
};

// A scheduler in memory: what is pending, with its channel and identifier.
class RecordingNotifications : public Notifications {
 public:
  struct Pending {
    std::int32_t id;
    std::string channel;
    LocalNotification notification;
  };
  void registerChannel(const NotificationChannel& c) override { channels.push_back(c); }
  std::int32_t schedule(const LocalNotification& n, std::string_view channel) override {
    pending.push_back({++lastId_, std::string(channel), n});
    ++schedules;
    return lastId_;
  }
  NotificationStatus status(std::int32_t id) const override {
    if (!reportsStatus) return NotificationStatus::Unknown;
    for (const Pending& p : pending)
      if (p.id == id) return NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
  }
  void cancelAll() override {
    pending.clear();
    ++cancels;
  }
  NotificationPermission permission() const override { return permissionState; }
  void askPermission() override { ++permissionAsks; }
  std::vector<NotificationChannel> channels;
  NotificationPermission permissionState = NotificationPermission::NotNeeded;
  int permissionAsks = 0;
  std::vector<Pending> pending;
  int schedules = 0;
  int cancels = 0;
  // False: a scheduler that cannot say (notifications turned off for the game).
  bool reportsStatus = true;

 private:
  std::int32_t lastId_ = 0;
};

class RecordingOnline : public Online {
 public:
  void start(const OnlineOptions& options, std::function<void(bool)> done) override {
    ++starts;
    environment = options.environment;
    pending_ = std::move(done);
  }
  // Answers the last start, as the platform's task machinery would later.
  void answer(bool ok) {
    if (auto fn = std::move(pending_)) fn(ok);
    pending_ = nullptr;
  }
  int starts = 0;
  std::string environment;

 private:
  std::function<void(bool)> pending_;
};

}  // namespace lq::headless
