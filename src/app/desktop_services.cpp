#include "app/desktop_services.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <random>

#include <fmt/format.h>

#include "platform/link_policy.h"

namespace lq::app {

namespace {
std::array<std::uint32_t, 4> entropy() {
  std::random_device device;
  return {device(), device(), device(), device()};
}
}  // namespace

SystemRandom::SystemRandom() : SeededRandom(entropy()) {}

LocalDateTime SystemClock::now() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&t, &local)) return {};
  // tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     local.tm_wday};
}

void MainThreadQueue::run() {
  std::vector<std::function<void()>> now;
  // Swapping first lets a callback post again without invalidating the loop's iterators.
  now.swap(pending_);
  for (auto& fn : now) fn();
}

void DesktopOnline::start(const OnlineOptions&, std::function<void(bool ok)> done) {
  if (!said_) {
    said_ = true;
    log_.info("online services are not started on " + where_);
  }
  // The log line comes once, but every call with a callback gets its false, through the queue.
  if (done) queue_.post([fn = std::move(done)] { fn(false); });
}

void LoggedLinks::open(std::string_view url) {
  const LinkCheck check = checkLink(url);
  if (check.verdict == LinkVerdict::Rejected) {
    log_.error(fmt::format("link not opened: {}", check.reason));
    return;
  }
  log_.info(fmt::format("link not opened in a screenshot or QA run: {}", url));
}

}  // namespace lq::app
