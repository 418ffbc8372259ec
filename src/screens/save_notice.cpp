#include "screens/save_notice.h"

#include <string>

#include "platform/image.h"
#include "platform/platform.h"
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

void SaveNotice::refresh() {
  const SaveHealth now = platform().prefs.saveHealth();
  if (now == shown_) return;  // the banner is built hidden, as Saving shows it
  shown_ = now;
  if (text) text->text = std::string(saveNoticeText(now));
  if (banner) banner->setShown(now != SaveHealth::Saving);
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
      // By day the warning red is deepened so that its light words read (4.5:1).
      Color tone = p.danger;
      if (&p != &darkPalette()) tone = {tone.r * 0.85f, tone.g * 0.85f, tone.b * 0.85f, tone.a};
      banner.addComponent<Image>(std::string(sprite::kPill), tone).raycastTarget = false;
      TextLabel& line = kit::label(banner, "saveNoticeText", {0, 0, kCanvasWidth - 40, kHeight}, "",
                                   12, p.background, true);
      line.wrap = false;
      banner.setShown(false);
      auto& notice = holder.addComponent<SaveNotice>();
      notice.banner = &banner;
      notice.text = &line;
    });
  }
  return out;
}

}  // namespace lq::screens
