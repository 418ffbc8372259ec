#include "screens/save_notice.h"

#include <string>

#include "platform/image.h"
#include "platform/platform.h"
#include "platform/reader.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"
#include "screens/kit.h"

namespace lq::screens {

std::string_view saveNoticeText(SaveHealth health) {
  switch (health) {
    case SaveHealth::Saving:
      return {};
    case SaveHealth::DiskFull:
      return kDiskFullNotice;
    case SaveHealth::CannotSave:
      return kCannotSaveNotice;
  }
  return {};
}

namespace {

struct NoticeLook {
  Color strip;
  Color words;
};

// The warning red with the mode's background for words; by day the red is deepened so
// that its light words read (4.5:1).
NoticeLook lookFor(bool dark) {
  const Palette& p = palette(dark);
  Color strip = p.danger;
  if (!dark) strip = {strip.r * 0.85f, strip.g * 0.85f, strip.b * 0.85f, strip.a};
  return {strip, p.background};
}

}  // namespace

void SaveNotice::refresh() {
  const SaveHealth now = platform().prefs.saveHealth();
  // The night switch recolours its screen's palette colours; the notice keeps its own.
  const bool dark = platform().prefs.getInt(keys::kDarkMode, 0) == 1;
  if (now == shown_ && dark == dark_) return;  // built hidden, as Saving shows it
  shown_ = now;
  dark_ = dark;
  const NoticeLook look = lookFor(dark);
  if (text) {
    text->text = tr(saveNoticeText(now));
    text->color = look.words;
  }
  if (!banner) return;
  banner->setShown(now != SaveHealth::Saving);
  if (auto* strip = banner->getComponent<Image>()) strip->color = look.strip;
}

ScreenList withSaveNotice(ScreenList screens) {
  ScreenList out;
  for (const std::string& name : screens.names()) {
    out.add(name, [build = *screens.find(name)](ScreenObject& root) {
      build(root);
      const Palette& p = kit::paletteFor(root);
      ScreenObject& holder = root.addChild(std::string(SaveNotice::kObjectName));
      // A slim strip along the top edge, above the screen's own bar, so that the bar's
      // controls stay in sight.
      constexpr float kHeight = 20;
      ScreenObject& banner = holder.addChild(std::string(SaveNotice::kBannerName));
      banner.rect = {0, kCanvasHeight / 2 - kHeight / 2 - 1, kCanvasWidth - 16, kHeight};
      const NoticeLook look = lookFor(&p == &darkPalette());
      banner.addComponent<Image>(std::string(sprite::kPill), look.strip).raycastTarget = false;
      TextLabel& line = kit::label(banner, "saveNoticeText", {0, 0, kCanvasWidth - 40, kHeight}, "",
                                   12, look.words, true);
      line.wrap = false;
      line.owner().addComponent<ReaderText>(true);
      banner.setShown(false);
      auto& notice = holder.addComponent<SaveNotice>();
      notice.banner = &banner;
      notice.text = &line;
    });
  }
  return out;
}

}  // namespace lq::screens
