/*
 * Renders a share card at the picture's pixel width, hands it with its text and file name to the
 * page's lq_share functions, and later turns the page's status number into a ShareOutcome. share()
 * files the callback under a fresh id, and answer() finds it again by that id, so several shares
 * can wait at once. The drawing has to fall between lq_share_begin() and lq_share_end().
 */
#include "backends/web/web_share.h"

#include <cmath>

#include "backends/sdl/canvas_mapping.h"
#include "backends/web/canvas_renderer.h"

extern "C" {
void lq_share_begin(int width, int height);
void lq_share_end(int id, int top, int width, int height, const char* text, int textLength,
                  const char* name, int nameLength);
}

namespace lq::web {

void WebShare::share(const SharePicture& picture, std::function<void(ShareOutcome)> done) {
  const int id = ++next_;
  pending_[id] = std::move(done);
  const float scale = static_cast<float>(picture.pixelWidth) / picture.cardWidth;
  // Rounded up so that a fractional last row still gets a whole pixel row.
  const sdl::PixelSize size{picture.pixelWidth, static_cast<int>(std::ceil(kCanvasHeight * scale))};
  lq_share_begin(size.width, size.height);
  CanvasRenderer renderer;
  renderer.draw(picture.card);
  const int top = static_cast<int>(std::lround(sdl::fitCanvas(size).offsetY));
  lq_share_end(id, top, picture.pixelWidth, picture.pixelHeight, picture.text.data(),
               static_cast<int>(picture.text.size()), picture.fileName.data(),
               static_cast<int>(picture.fileName.size()));
}

void WebShare::answer(int id, int status) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  // Taken out of the map before it is used, so a second answer with the same id finds nothing and
  // the callback is queued at most once.
  std::function<void(ShareOutcome)> done = std::move(it->second);
  pending_.erase(it);
  ShareOutcome o;
  switch (status) {
    case 1:
      o.status = ShareOutcome::Status::Shared;
      o.message = "Shared";
      break;
    case 2:
      o.status = ShareOutcome::Status::Downloaded;
      o.message = "Picture downloaded, text copied";
      break;
    case 3:
      o.status = ShareOutcome::Status::Cancelled;
      o.message = "Not shared";
      break;
    default:
      o.status = ShareOutcome::Status::Failed;
      o.message = "The picture could not be shared";
      break;
  }
  if (done) post_([done, o] { done(o); });
}

}  // namespace lq::web
