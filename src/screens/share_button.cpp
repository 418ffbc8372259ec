/*
 * Adds a button that turns its caller's content into a picture for the platform's sharing, and a
 * line of text that reports what happens. The button's object carries a small component holding
 * the content callback and that line; pressing the button runs it. The content, the dark mode
 * setting and the reading font are looked up at each press, not when the button is built. The
 * service answers through a callback, which writes its message over the progress text.
 */
#include "screens/share_button.h"

#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/share.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"
#include "progress/reading_font.h"
#include "screens/kit.h"

namespace lq::screens {

SharePicture sharePictureIn(const daily::ShareContent& c, bool dark, FontFace face) {
  const Palette& p = palette(dark);
  return daily::sharePicture(c, {p.background, p.surface, p.ink, p.inkSoft, p.accent, face});
}

namespace {

// Tells the outcome on its label while its screen lives; an answer that comes after the
// screen went reaches nothing.
class ShareNotice : public ComponentOf<ShareNotice> {
 public:
  TextLabel* line = nullptr;
  std::function<daily::ShareContent()> content;

  void press() {
    Runtime& rt = runtime();
    Sharing* service = rt.shared<ShareSlot>().service;
    if (!service) {
      platform().log.info("share: this build has no way to share");
      if (line) line->text = tr("Sharing is not available here");
      return;
    }
    const bool dark = platform().prefs.getInt(keys::kDarkMode, 0) != 0;
    // Written before the service is called, so an outcome reported during that call is not
    // overwritten.
    if (line) line->text = tr("Making the picture...");
    // The callback holds only this weak watch and a copy of the label pointer, never `this`, so it
    // can test whether the component is gone before touching the label.
    std::weak_ptr<const void> alive = lifetime().watch();
    TextLabel* l = line;
    const FontFace face = progress::readingFace(platform().prefs);
    service->share(sharePictureIn(content(), dark, face), [alive, l](ShareOutcome o) {
      if (alive.expired() || !l) return;
      l->text = o.message;
    });
  }
};

}  // namespace

Button& addShareButton(ScreenObject& parent, const std::string& name, Rect rect, const Palette& p,
                       std::function<daily::ShareContent()> content, Rect noticeRect) {
  Button& b = kit::button(parent, name, rect, tr("Share"), p, kit::ButtonLook::Secondary, 17);
  auto& notice = b.owner().addComponent<ShareNotice>();
  notice.content = std::move(content);
  TextLabel& line = kit::label(parent, name + "Notice", noticeRect, "", 12, p.inkSoft);
  notice.line = &line;
  ShareNotice* n = &notice;
  kit::onPress(b, [n] { n->press(); });
  return b;
}

}  // namespace lq::screens
