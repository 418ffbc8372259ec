#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace lq {

// The "Plural-Forms" rule of a catalogue header ("nplurals=2; plural=(n != 1);"): a C
// expression of n that picks the form. Unparsable rules give nullopt; the default rule is
// the English one.
class PluralForms {
 public:
  PluralForms();
  static std::optional<PluralForms> parse(std::string_view header);

  int count() const { return count_; }
  // The form index for n, always below count().
  int formFor(std::uint64_t n) const;

  struct Node;

 private:
  int count_ = 2;
  std::shared_ptr<const Node> expr_;
};

}  // namespace lq
