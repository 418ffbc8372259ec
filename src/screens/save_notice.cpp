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
      // A slim strip along the top edge, over the screen's own bar.
      ScreenObject& banner = holder.addChild(std::string(SaveNotice::kBannerName));
      banner.rect = {0, kCanvasHeight / 2 - 24, kCanvasWidth - 24, 36};
      banner.addComponent<Image>(std::string(sprite::kPill), p.danger).raycastTarget = false;
      TextLabel& line = kit::label(banner, "saveNoticeText", {0, 0, kCanvasWidth - 48, 36}, "", 15,
                                   p.background, true);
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
