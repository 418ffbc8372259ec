/*
 * Turns the text of a plural rule into a tree of nodes once, then evaluates that tree for each
 * number. The parser is recursive, with one function per kind of expression, and a null node means
 * a syntax error that is passed up until parse() gives nullopt. Nodes are not changed after
 * parsing, so copies of a PluralForms can share one tree.
 */
#include "platform/plural_forms.h"

#include <cctype>
#include <string>

namespace lq {

// A node of the rule's expression: a number, n, or an operator over its operands.
struct PluralForms::Node {
  enum class Op { Number, N, Not, Binary, Choice } op = Op::Number;
  std::uint64_t value = 0;
  std::string binary;  // "==", "%", "&&", ...
  // Not uses a, Binary uses a and b, and Choice reads as a ? b : c.
  std::shared_ptr<const Node> a, b, c;

  // Comparisons give 0 or 1, so a rule such as n != 1 yields a form index directly. The arithmetic
  // is unsigned: 1 - 2 wraps to a huge value, which formFor() then maps to form 0.
  std::uint64_t eval(std::uint64_t n) const {
    switch (op) {
      case Op::Number:
        return value;
      case Op::N:
        return n;
      case Op::Not:
        return a->eval(n) == 0 ? 1 : 0;
      case Op::Choice:
        return a->eval(n) != 0 ? b->eval(n) : c->eval(n);
      case Op::Binary:
        break;
    }
    const std::uint64_t x = a->eval(n);
    // These two come before b is evaluated, so the right side is only worked out when the left has
    // not settled the answer.
    if (binary == "&&") return (x != 0 && b->eval(n) != 0) ? 1 : 0;
    if (binary == "||") return (x != 0 || b->eval(n) != 0) ? 1 : 0;
    const std::uint64_t y = b->eval(n);
    if (binary == "==") return x == y;
    if (binary == "!=") return x != y;
    if (binary == "<") return x < y;
    if (binary == "<=") return x <= y;
    if (binary == ">") return x > y;
    if (binary == ">=") return x >= y;
    if (binary == "+") return x + y;
    if (binary == "-") return x - y;
    if (binary == "*") return x * y;
    // A rule that divides by zero picks the first form rather than failing.
    if (binary == "/") return y == 0 ? 0 : x / y;
    if (binary == "%") return y == 0 ? 0 : x % y;
    return 0;
  }
};

namespace {

using NodePtr = std::shared_ptr<const PluralForms::Node>;
using Node = PluralForms::Node;

// Precedence climbing over the C operators a plural rule may use.
class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  NodePtr parseAll() {
    NodePtr e = choice();
    skip();
    // The whole text must be used up: "n != 1 n" parses as far as the 1 and is then refused for
    // what is left.
    if (!e || pos_ != s_.size()) return nullptr;
    return e;
  }

 private:
  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_])) != 0) ++pos_;
  }
  // Moves past t only on a match, but leading blanks are skipped either way.
  bool eat(std::string_view t) {
    skip();
    if (s_.substr(pos_, t.size()) != t) return false;
    pos_ += t.size();
    return true;
  }

  NodePtr choice() {
    NodePtr cond = binary(0);
    if (!cond || !eat("?")) return cond;
    NodePtr yes = choice();
    if (!yes || !eat(":")) return nullptr;
    // Taking a whole choice here groups chains to the right: in n==1 ? 0 : n==2 ? 1 : 2 the second
    // test is the "no" branch of the first.
    NodePtr no = choice();
    if (!no) return nullptr;
    auto node = std::make_shared<Node>();
    node->op = Node::Op::Choice;
    node->a = cond;
    node->b = yes;
    node->c = no;
    return node;
  }

  // Levels from the loosest: || && (== !=) (< <= > >=) (+ -) (* / %).
  NodePtr binary(int level) {
    // Shorter rows are filled up with empty strings, which the loop skips. Within a row the longer
    // operator must come first, so "<=" is tried before "<".
    static constexpr std::string_view kLevels[][4] = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    // One past the last row: nothing binds tighter than a unary expression.
    if (level == 6) return unary();
    NodePtr left = binary(level + 1);
    while (left) {
      std::string_view found;
      for (std::string_view op : kLevels[level]) {
        if (op.empty()) continue;
        skip();
        // "<" must not take the start of "<=", nor "!" the start of "!=".
        if (s_.substr(pos_, op.size()) == op) {
          found = op;
          break;
        }
      }
      if (found.empty()) break;
      pos_ += found.size();
      NodePtr right = binary(level + 1);
      if (!right) return nullptr;
      auto node = std::make_shared<Node>();
      node->op = Node::Op::Binary;
      node->binary = std::string(found);
      node->a = left;
      node->b = right;
      // The result becomes the left operand of the next operator, so 10 - 3 - 2 is (10 - 3) - 2 =
      // 5.
      left = node;
    }
    return left;
  }

  NodePtr unary() {
    skip();
    if (pos_ < s_.size() && s_[pos_] == '!' && s_.substr(pos_, 2) != "!=") {
      ++pos_;
      NodePtr inner = unary();
      if (!inner) return nullptr;
      auto node = std::make_shared<Node>();
      node->op = Node::Op::Not;
      node->a = inner;
      return node;
    }
    if (eat("(")) {
      NodePtr inner = choice();
      if (!inner || !eat(")")) return nullptr;
      return inner;
    }
    if (eat("n")) {
      auto node = std::make_shared<Node>();
      node->op = Node::Op::N;
      return node;
    }
    if (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])) != 0) {
      // The node keeps its default op, Number, so only the value needs filling in.
      auto node = std::make_shared<Node>();
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])) != 0)
        node->value = node->value * 10 + static_cast<std::uint64_t>(s_[pos_++] - '0');
      return node;
    }
    return nullptr;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// The text after name up to the next semicolon, or without one up to the end of the line or
// header. Searching for "plural=" does not hit "nplurals=", where an s stands before the equals
// sign.
std::optional<std::string_view> field(std::string_view header, std::string_view name) {
  const std::size_t at = header.find(name);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t start = at + name.size();
  std::size_t end = header.find(';', start);
  if (end == std::string_view::npos) end = header.find('\n', start);
  if (end == std::string_view::npos) end = header.size();
  return header.substr(start, end - start);
}

}  // namespace

// Builds n != 1 by hand: 1 gives form 0, and every other number, zero included, gives form 1.
PluralForms::PluralForms() {
  auto n = std::make_shared<Node>();
  n->op = Node::Op::N;
  auto one = std::make_shared<Node>();
  one->value = 1;
  auto rule = std::make_shared<Node>();
  rule->op = Node::Op::Binary;
  rule->binary = "!=";
  rule->a = n;
  rule->b = one;
  expr_ = rule;
}

std::optional<PluralForms> PluralForms::parse(std::string_view header) {
  const auto count = field(header, "nplurals=");
  const auto rule = field(header, "plural=");
  if (!count || !rule) return std::nullopt;
  int value = 0;
  for (char c : *count) {
    if (std::isspace(static_cast<unsigned char>(c)) != 0) continue;
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so the value never passes 100 * 10 + 9 and cannot overflow. A
    // count with no digits stays 0 and is refused below.
    if (value > 100) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  NodePtr expr = Parser(*rule).parseAll();
  if (!expr) return std::nullopt;
  PluralForms forms;
  forms.count_ = value;
  forms.expr_ = std::move(expr);
  return forms;
}

int PluralForms::formFor(std::uint64_t n) const {
  const std::uint64_t form = expr_->eval(n);
  // A rule may yield more than the count allows: with two forms, a result of 3 falls back to form
  // 0.
  return form < static_cast<std::uint64_t>(count_) ? static_cast<int>(form) : 0;
}

}  // namespace lq
