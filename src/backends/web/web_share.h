#pragma once
#include <functional>
#include <map>

#include "platform/share.h"

namespace lq::web {

// Sharing on the web page (share_library.js): the card drawn by the page's own canvas
// drawing at the picture's size, then shared or downloaded; the answer comes back later
// through answer(), which `post` puts on the main thread's queue.
class WebShare : public Sharing {
 public:
  explicit WebShare(std::function<void(std::function<void()>)> post) : post_(std::move(post)) {}
  void share(const SharePicture& picture, std::function<void(ShareOutcome)> done) override;
  // status: 1 shared, 2 downloaded with the text on the clipboard, 3 cancelled, 4 failed.
  void answer(int id, int status);

 private:
  std::function<void(std::function<void()>)> post_;
  std::map<int, std::function<void(ShareOutcome)>> pending_;
  int next_ = 0;
};

}  // namespace lq::web
