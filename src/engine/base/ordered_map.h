#pragma once

#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A hash map that is walked in the order of insertion, and may be changed while it is walked: an
// erased entry is skipped and an added one is reached. Adding never moves a value.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;

 private:
  // An erased link keeps its way back, so that an iterator on it can find its way forward.
  struct Link {
    std::unique_ptr<value_type> entry;
    Link* next = nullptr;
    Link* previous = nullptr;
    std::shared_ptr<Link> self;  // Set while it is in the map.
    std::shared_ptr<Link> wayBack;
  };

  template <class Entry>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = OrderedMap::value_type;
    using pointer = Entry*;
    using reference = Entry&;

    Iterator() = default;
    explicit Iterator(const Link* link) : _link(link ? link->self : nullptr) {}
    operator Iterator<const Entry>() const { return Iterator<const Entry>(_link.get()); }

    Entry& operator*() const { return *operator->(); }
    Entry* operator->() const {
      if (!_link) throw std::out_of_range("no such entry in the map");
      return _link->entry.get();
    }
    Iterator& operator++() {
      const Link* link = _link.get();
      while (link && !link->self) link = link->wayBack.get();
      return *this = Iterator(link ? link->next : nullptr);
    }
    Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
    bool operator==(const Iterator&) const = default;

   private:
    std::shared_ptr<Link> _link;
  };

 public:
  using iterator = Iterator<value_type>;
  using const_iterator = Iterator<const value_type>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  OrderedMap(OrderedMap&& other) noexcept { swap(other); }
  OrderedMap& operator=(OrderedMap other) noexcept {
    swap(other);
    return *this;
  }
  ~OrderedMap() {
    clear();
    if (_head) std::exchange(_head->self, nullptr);
  }

  size_t size() const { return _index.size(); }
  bool empty() const { return _index.empty(); }
  bool contains(const Key& key) const { return _index.contains(key); }

  iterator begin() { return iterator(_head ? _head->next : nullptr); }
  iterator end() { return {}; }
  const_iterator begin() const { return const_iterator(_head ? _head->next : nullptr); }
  const_iterator end() const { return {}; }
  iterator find(const Key& key) { return iterator(LinkOf(key)); }
  const_iterator find(const Key& key) const { return const_iterator(LinkOf(key)); }

  // Null when the key is absent.
  Value* Find(const Key& key) { return ValueOf(LinkOf(key)); }
  const Value* Find(const Key& key) const { return ValueOf(LinkOf(key)); }
  Value GetOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  Value& at(const Key& key) { return find(key)->second; }
  const Value& at(const Key& key) const { return find(key)->second; }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    if (Link* link = LinkOf(key)) return {iterator(link), false};
    auto entry = std::make_unique<value_type>(std::piecewise_construct, std::forward_as_tuple(key),
                                              std::forward_as_tuple(std::forward<Args>(args)...));
    if (!_head) _head = _tail = NewLink();
    Link* link = NewLink();
    link->entry = std::move(entry);
    link->previous = _tail;
    _tail = _tail->next = link;
    _index.emplace(key, link);
    return {iterator(link), true};
  }
  std::pair<iterator, bool> emplace(const Key& key, Value value) {
    return try_emplace(key, std::move(value));
  }
  void insert_or_assign(const Key& key, Value value) {
    if (Value* old = Find(key)) {
      *old = std::move(value);
    } else {
      try_emplace(key, std::move(value));
    }
  }
  // Throws when the key is already there.
  void Add(const Key& key, Value value) {
    if (!emplace(key, std::move(value)).second) throw std::invalid_argument("repeated map key");
  }

  size_t erase(const Key& key) {
    Link* link = LinkOf(key);
    if (!link) return 0;
    _index.erase(key);
    link->previous->next = link->next;
    (link->next ? link->next->previous : _tail) = link->previous;
    link->wayBack = link->previous->self;
    const std::shared_ptr<Link> freedLast = std::move(link->self);
    return 1;
  }
  iterator erase(iterator position) {
    erase(position->first);
    return ++position;
  }
  void clear() {
    while (!empty()) erase(_head->next->entry->first);
  }
  void swap(OrderedMap& other) noexcept {
    std::swap(_head, other._head);
    std::swap(_tail, other._tail);
    _index.swap(other._index);
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const auto& entry : *this) values.push_back(entry.second);
    return values;
  }

 private:
  static Link* NewLink() {
    const auto link = std::make_shared<Link>();
    link->self = link;
    return link.get();
  }
  static Value* ValueOf(Link* link) { return link ? &link->entry->second : nullptr; }
  Link* LinkOf(const Key& key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : found->second;
  }

  Link* _head = nullptr;  // Stands before the first entry and holds none.
  Link* _tail = nullptr;
  std::unordered_map<Key, Link*> _index;
};

}  // namespace engine
