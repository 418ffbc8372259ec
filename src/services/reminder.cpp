/*
 * Schedules the weekly reminder, runs the button that asks for permission to show it, and starts
 * the online services. At creation notificationScript registers the channel, builds a notification
 * whose time comes from addDays, and schedules it under that channel. reminderPermission asks on a
 * press and then polls, because the answer is not returned to the press.
 */
#include "services/reminder.h"

#include <algorithm>
#include <cstdint>

#include "platform/platform.h"
#include "platform/text_label.h"
#include "platform/tr.h"

namespace lq::services {
namespace {

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the end. 1970-01-01 becomes y = 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 *
  // 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The divisions take the leap days out before dividing by 365. The last day of an era, doe
  // 146096, gives (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would be 400, one
  // year past the era.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

}  // namespace

LocalDateTime addDays(const LocalDateTime& t, int days) {
  // An odd clock (month 0 or 13, day 40, a year far out) must still give a real date.
  const int year = std::clamp(t.year, 1970, 9000);
  const int month = std::clamp(t.month, 1, 12);
  const int day = std::clamp(t.day, 1, 31);
  // Day 31 of a short month runs on into the next, as calendars count.
  const std::int64_t z = daysFromCivil(year, static_cast<unsigned>(month), 1) + (day - 1) + days;
  LocalDateTime out = t;
  civilFromDays(z, out.year, out.month, out.day);
  out.hour = std::clamp(t.hour, 0, 23);
  out.minute = std::clamp(t.minute, 0, 59);
  out.second = std::clamp(t.second, 0, 59);
  // 1970-01-01 was a Thursday.
  out.weekday = static_cast<int>(((z % 7) + 7 + 4) % 7);
  return out;
}

NotificationChannel notificationScript::channel() {
  return {"channel_id", tr("Weekly reminder"), 3,
          tr("A reminder once a week to come back to your quotes")};
}

LocalNotification notificationScript::reminder() const {
  LocalNotification n;
  n.title = tr(title);
  n.text = tr(content);
  n.smallIcon = "small_icon";
  n.largeIcon = "large_icon";
  // A start on 2024-02-28 at 18:30 gives 2024-03-06 at 18:30, the leap day counted.
  n.fireAt = addDays(platform().clock.now(), kReminderDays);
  n.showTimestamp = true;
  return n;
}

void notificationScript::onCreate() {
  Notifications& scheduler = platform().notifications;
  const NotificationChannel c = channel();
  scheduler.registerChannel(c);
  const LocalNotification n = reminder();
  const std::int32_t id = scheduler.schedule(n, c.id);
  // cancelAll removes the reminders of earlier starts and the one just made, hence the second
  // schedule call. When the first one is not reported as scheduled, nothing is cancelled.
  if (scheduler.status(id) == NotificationStatus::Scheduled) {
    scheduler.cancelAll();
    scheduler.schedule(n, c.id);
  }
}

void reminderPermission::onCreate() {
  const NotificationPermission p = platform().notifications.permission();
  const bool asks =
      p != NotificationPermission::NotNeeded && p != NotificationPermission::Unsupported;
  if (row) row->setShown(asks);
  if (!asks || !button) return;
  button->onClick.add(lifetime(), [this] { platform().notifications.askPermission(); });
  show(p);
}

void reminderPermission::update(float dt) {
  // The player's answer comes from the browser some time after the press.
  sinceCheck_ += dt;
  if (sinceCheck_ < 0.5f || !button) return;
  sinceCheck_ = 0;
  show(platform().notifications.permission());
}

void reminderPermission::show(NotificationPermission p) {
  if (!button) return;
  // Only an unanswered question leaves the button usable; once allowed or blocked it just shows
  // the answer.
  button->setInteractable(p == NotificationPermission::NotAsked);
  if (auto* label = button->owner().getComponentInChildren<TextLabel>()) {
    label->text = p == NotificationPermission::Granted  ? tr("Allowed")
                  : p == NotificationPermission::Denied ? tr("Blocked")
                                                        : tr("Allow");
  }
}

void servicesStartup::onCreate() {
  platform().online.start({environment}, [](bool) {});
}

}  // namespace lq::services
