#pragma once
#include <functional>
#include <string>

#include "platform/draw_list.h"

namespace lq {

// A picture to share: a card drawn in canvas pixels over the canvas's top `cardWidth` x
// `cardHeight`, made into a PNG `pixelWidth` x `pixelHeight`, with a text to go with it.
struct SharePicture {
  DrawList card;
  float cardWidth = 480;
  float cardHeight = 600;
  int pixelWidth = 1080;
  int pixelHeight = 1350;
  std::string text;
  std::string fileName;  // "lumenquill-day-360.png"
};

struct ShareOutcome {
  enum class Status { Saved, Shared, Downloaded, Cancelled, Failed };
  Status status = Status::Failed;
  std::string where;    // the saved file, when there is one
  std::string message;  // what the player is told
};

// Makes the picture and hands it on as the platform allows: saved in the pictures folder
// on the desktop, the system's share sheet or a download on the web. Nothing is sent
// anywhere by the game itself. `done` may come frames later.
class Sharing {
 public:
  virtual ~Sharing() = default;
  virtual void share(const SharePicture& picture, std::function<void(ShareOutcome)> done) = 0;
};

// The process-wide way to share (a `Runtime::shared` object the program fills; empty: a
// build that cannot share).
struct ShareSlot {
  Sharing* service = nullptr;
};

}  // namespace lq
