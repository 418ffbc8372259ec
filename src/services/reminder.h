#pragma once
#include <string>

#include "platform/button.h"
#include "platform/clock.h"
#include "platform/component.h"
#include "platform/notifications.h"
#include "platform/object.h"
#include "platform/tr.h"

namespace lq::services {

// `t` moved by whole days on the calendar (month and year lengths, leap years), the time
// of day kept. Out-of-range fields from an odd clock are first brought into range.
LocalDateTime addDays(const LocalDateTime& t, int days);

inline constexpr int kReminderDays = 7;

// Keeps one reminder pending, seven days after the latest start.
class notificationScript : public ComponentOf<notificationScript> {
 public:
  std::string title = N_("You can really solve this");
  std::string content = N_("Come back and unlock new quotes!");

  void onCreate() override;

  static NotificationChannel channel();
  LocalNotification reminder() const;
};

// The button that lets the player allow the reminder where the platform asks first (a
// browser): shown only there; asks only on the player's press; shows what they chose.
class reminderPermission : public ComponentOf<reminderPermission> {
 public:
  ScreenObject* row = nullptr;
  Button* button = nullptr;
  void onCreate() override;
  void update(float dt) override;

 private:
  void show(NotificationPermission p);
  float sinceCheck_ = 0;
};

// Starts the platform's online services for a named environment; the start-up never
// waits for them, and a failure is the services' own affair.
class servicesStartup : public ComponentOf<servicesStartup> {
 public:
  std::string environment = "production";
  void onCreate() override;
};

}  // namespace lq::services
