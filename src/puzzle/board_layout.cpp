#include "puzzle/board_layout.h"

#include "puzzle/redaction.h"

namespace lq::puzzle {

namespace {
constexpr char32_t kSpace = U' ';
constexpr double kFitMargin = 30;
constexpr double kWordGap = 10;

class RowBuilder {
 public:
  RowBuilder(std::u32string_view r, const RowMetrics& m, std::u32string_view correct)
      : r_(r),
        correct_(correct),
        width_(m.canvasWidth),
        rowStep_(static_cast<double>(m.canvasHeight) / 10),
        pitch_(m.xChange),
        size_(m.sizeOfChar) {}

  BoardLayout run() {
    std::size_t c = 0;
    while (c < r_.size()) {
      double rowY = y_;
      // A row's first character always goes on it; only a row that holds something
      // can be too full.
      if (rowFields_ > 0 && width_ < x_ + pitch_ + size_ + kFitMargin) {
        rowY = y_ - rowStep_;
        c = breakRow(c);
        x_ = kRowStartX;
        rowFields_ = 0;
      }
      place(c, rowY);
      ++c;
      y_ = rowY;
    }
    out_.height = static_cast<float>(y_ < 0 ? -y_ : y_);
    return std::move(out_);
  }

 private:
  // Closes the row before character c; returns the character to place next.
  std::size_t breakRow(std::size_t c) {
    if ((c > 0 && r_[c - 1] == kSpace) || r_[c] == kSpace) {
      splitWord_ = true;  // the row breaks between words
      return c;
    }
    const std::size_t wordLength = c - wordStart_;
    // Moving a word that already starts its row would only leave that row empty.
    if (!splitWord_ && wordLength < rowFields_) {
      while (c > wordStart_) {
        removeLastField();
        --c;
      }
      splitWord_ = true;
      return c;
    }
    splitWord_ = true;
    if (rowFields_ < 2) return c;  // a one-character row: nothing to carry over
    removeLastField();
    out_.items.push_back({PlacedKind::HyphenMark, c - 1, static_cast<float>(x_ - pitch_ / 3),
                          static_cast<float>(y_)});
    return c - 1;
  }

  void place(std::size_t c, double rowY) {
    const char32_t ch = r_[c];
    if (ch == kSpace) {
      splitWord_ = false;
      wordStart_ = c + 1;
      if (rowFields_ > 0) x_ += pitch_ + kWordGap;
      return;
    }
    const auto fx = static_cast<float>(x_);
    if (ch == kMasked && !(c < correct_.size() && correct_[c] == kMasked)) {
      out_.items.push_back({PlacedKind::HiddenField, c, fx, static_cast<float>(rowY)});
      out_.items.push_back({PlacedKind::ClueField, c, fx, static_cast<float>(rowY - rowStep_ / 2)});
      ++out_.clueCount;
    } else {
      out_.items.push_back({PlacedKind::ShownField, c, fx, static_cast<float>(rowY)});
    }
    ++out_.fieldCount;
    ++rowFields_;
    x_ += pitch_;
  }

  // The last field placed, with its clue field; they are always the newest items.
  void removeLastField() {
    if (!out_.items.empty() && out_.items.back().kind == PlacedKind::ClueField) {
      out_.items.pop_back();
      --out_.clueCount;
    }
    out_.items.pop_back();
    --out_.fieldCount;
    --rowFields_;
  }

  std::u32string_view r_;
  std::u32string_view correct_;
  double width_;
  double rowStep_;
  double pitch_;
  double size_;
  double x_ = kRowStartX;
  double y_ = 0;
  bool splitWord_ = true;  // no space placed since the last row break
  std::size_t wordStart_ = 0;
  std::size_t rowFields_ = 0;
  BoardLayout out_;
};
}  // namespace

float minimumCanvasWidth(float xChange, int sizeOfChar) {
  return static_cast<float>(3 * kRowStartX + sizeOfChar + 2.0 * xChange);
}

BoardLayout layoutBoard(std::u32string_view redacted, const RowMetrics& metrics,
                        std::u32string_view correct) {
  return RowBuilder(redacted, metrics, correct).run();
}

}  // namespace lq::puzzle
