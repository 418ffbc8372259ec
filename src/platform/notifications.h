#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace lq {

struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 3;  // the scheduler's default level
  std::string description;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  LocalDateTime fireAt;
  bool showTimestamp = true;
  friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

enum class NotificationStatus { Scheduled, Delivered, Unknown };

// Whether the player has to allow notifications first (a browser) and what they said.
enum class NotificationPermission { NotNeeded, NotAsked, Granted, Denied, Unsupported };

// The local notification scheduler. Every call returns at once: a scheduler that has to
// reach an outside service does so in the background.
class Notifications {
 public:
  virtual ~Notifications() = default;
  // Registering an existing identifier again is allowed.
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  // The identifier of the scheduled notification.
  virtual std::int32_t schedule(const LocalNotification& n, std::string_view channel) = 0;
  virtual NotificationStatus status(std::int32_t id) const = 0;
  // Withdraws every notification of the game that has not fired.
  virtual void cancelAll() = 0;

  virtual NotificationPermission permission() const { return NotificationPermission::NotNeeded; }
  // Asks the player to allow notifications: only ever from a press of theirs.
  virtual void askPermission() {}
};

}  // namespace lq
