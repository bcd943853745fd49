// The host's vector: an ordered, copyable sequence with index access. Thin over
// std::vector; the host-named operations are the ones plug-ins call.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ZZTypes.h"

// Forwards to one std::vector, taking and answering int32 where the standard container uses
// size_t, so counts and indexes can be mixed with signed arithmetic. No index is checked here, and
// any insert, erase or growth can invalidate iterators and references already handed out.
template <class T>
class K2Vector {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  K2Vector() = default;
  K2Vector(std::initializer_list<T> init) : fItems(init) {}

  int32 size() const { return int32(fItems.size()); }
  int32 Length() const { return size(); }
  bool empty() const { return fItems.empty(); }
  void clear() { fItems.clear(); }
  // A negative n counts as 0; cast directly, -1 would become the largest size_t and std::vector
  // would throw.
  void reserve(int32 n) { fItems.reserve(size_t(n < 0 ? 0 : n)); }
  void push_back(const T& v) { fItems.push_back(v); }
  void push_back(T&& v) { fItems.push_back(std::move(v)); }
  void pop_back() { fItems.pop_back(); }
  void insert(iterator pos, const T& v) { fItems.insert(pos, v); }
  // An index equal to size() is valid and appends; InsertKeyValueInSorted relies on this for a key
  // above all others.
  void insert(int32 index, const T& v) { fItems.insert(fItems.begin() + index, v); }
  void erase(iterator pos) { fItems.erase(pos); }
  // Later elements move down one place, so a forward loop must not advance after erasing.
  void erase(int32 index) { fItems.erase(fItems.begin() + index); }
  void erase(iterator first, iterator last) { fItems.erase(first, last); }

  // The index must lie in 0 to size() - 1.
  T& operator[](int32 i) { return fItems[size_t(i)]; }
  const T& operator[](int32 i) const { return fItems[size_t(i)]; }
  T& front() { return fItems.front(); }
  const T& front() const { return fItems.front(); }
  T& back() { return fItems.back(); }
  const T& back() const { return fItems.back(); }

  iterator begin() { return fItems.begin(); }
  iterator end() { return fItems.end(); }
  const_iterator begin() const { return fItems.begin(); }
  const_iterator end() const { return fItems.end(); }

  // Order counts: {1, 2} differs from {2, 1}.
  friend bool operator==(const K2Vector& a, const K2Vector& b) { return a.fItems == b.fItems; }
  friend bool operator!=(const K2Vector& a, const K2Vector& b) { return !(a == b); }

 private:
  std::vector<T> fItems;
};
