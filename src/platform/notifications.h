#pragma once
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace lq {

struct LocalNotification {
  std::string channel;
  std::string title;
  std::string text;
  LocalDateTime fireAt;
  friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void registerChannel(std::string_view id, std::string_view name,
                               std::string_view description) = 0;
  virtual void cancelAll() = 0;
  virtual void schedule(const LocalNotification& n) = 0;
};

}  // namespace lq
