#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace lq::sdl {

// A map that keeps what was used most recently and forgets the oldest entries once the
// summed cost passes the budget. The newest entry always stays, even when it alone is
// over budget, so a caller can use what it just inserted.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(std::size_t budget) : budget_(budget) {}

  // The value for `key`, now the most recent; nullptr when absent.
  Value* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Stores (or replaces) the value and evicts from the old end until within budget.
  Value& insert(const Key& key, Value value, std::size_t cost) {
    if (auto it = index_.find(key); it != index_.end()) {
      total_ -= it->second->cost;
      order_.erase(it->second);
      index_.erase(it);
    }
    order_.push_front(Entry{key, std::move(value), cost});
    index_.emplace(key, order_.begin());
    total_ += cost;
    while (total_ > budget_ && order_.size() > 1) {
      total_ -= order_.back().cost;
      index_.erase(order_.back().key);
      order_.pop_back();
    }
    return order_.front().value;
  }

  void clear() {
    index_.clear();
    order_.clear();
    total_ = 0;
  }

  std::size_t size() const { return order_.size(); }
  std::size_t totalCost() const { return total_; }
  std::size_t budget() const { return budget_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t cost;
  };
  std::size_t budget_;
  std::size_t total_ = 0;
  std::list<Entry> order_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace lq::sdl
