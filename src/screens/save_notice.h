#pragma once
#include <string_view>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/prefs.h"
#include "platform/screens.h"
#include "platform/text_label.h"
#include "platform/tr.h"

namespace lq::screens {

inline constexpr std::string_view kDiskFullNotice =
    N_("Progress can't be saved \u2014 the disk is full");
inline constexpr std::string_view kCannotSaveNotice =
    N_("Progress can't be saved \u2014 the data folder can't be written");

// The notice's words for a store's health; empty while it saves.
std::string_view saveNoticeText(SaveHealth health);

// Shows its banner while the store cannot save what the player does, and hides it as soon
// as a try succeeds. The banner takes no taps: play goes on under it.
class SaveNotice : public ComponentOf<SaveNotice> {
 public:
  static constexpr std::string_view kObjectName = "saveNotice";
  static constexpr std::string_view kBannerName = "saveNoticeBanner";

  ScreenObject* banner = nullptr;  // authored: hidden until needed
  TextLabel* text = nullptr;

  void onCreate() override { refresh(); }
  void update(float /*dt*/) override { refresh(); }
  // It follows the store's save health, which changes only when a frame writes.
  bool resting() const override { return true; }

 private:
  void refresh();
  SaveHealth shown_ = SaveHealth::Saving;
  bool dark_ = false;
};

// Every screen gets the banner, built last so that it is drawn over the screen.
ScreenList withSaveNotice(ScreenList screens);

}  // namespace lq::screens
