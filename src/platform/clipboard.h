#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace lq {

enum class CopyResult { Copied, Refused };
using CopyDone = std::function<void(CopyResult)>;

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void setText(std::string_view text) = 0;
  virtual std::string text() const = 0;
  // Puts the text on the clipboard and says whether the system took it. The answer may
  // come later (a browser's clipboard answers asynchronously, or asks the player first);
  // callers must not assume they are still there when it comes.
  virtual void copy(std::string_view text, CopyDone done) {
    setText(text);
    if (done) done(CopyResult::Copied);
  }
};

}  // namespace lq
