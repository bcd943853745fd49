// KeyValuePair and the sorted-table helpers: a K2Vector of pairs kept sorted by
// key (operator< on K) serves as a small map with binary search.
#pragma once

#include <utility>

#include "K2Vector.h"

template <class K, class V>
class KeyValuePair {
 public:
  KeyValuePair() = default;
  KeyValuePair(const K& key, const V& value) : fKey(key), fValue(value) {}

  const K& Key() const { return fKey; }
  const V& Value() const { return fValue; }
  V& Value() { return fValue; }
  void SetKey(const K& key) { fKey = key; }
  void SetValue(const V& value) { fValue = value; }

  friend bool operator==(const KeyValuePair& a, const KeyValuePair& b) {
    return a.fKey == b.fKey && a.fValue == b.fValue;
  }
  friend bool operator!=(const KeyValuePair& a, const KeyValuePair& b) { return !(a == b); }

 private:
  K fKey{};
  V fValue{};
};

// Index of the pair with key `key` in a vector sorted by key, or -1.
template <class K, class V>
int32 FindLocationInSorted(const K2Vector<KeyValuePair<K, V>>& table, const K& key) {
  int32 lo = 0;
  int32 hi = table.size();
  while (lo < hi) {
    const int32 mid = lo + (hi - lo) / 2;
    if (table[mid].Key() < key)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo < table.size() && !(key < table[lo].Key())) return lo;
  return -1;
}

// Inserts `pair` keeping the vector sorted by key. A pair with an equal key is
// replaced (its value overwritten), so keys stay unique. Answers the index of
// the pair.
template <class K, class V>
int32 InsertKeyValueInSorted(K2Vector<KeyValuePair<K, V>>& table, const KeyValuePair<K, V>& pair) {
  int32 lo = 0;
  int32 hi = table.size();
  while (lo < hi) {
    const int32 mid = lo + (hi - lo) / 2;
    if (table[mid].Key() < pair.Key())
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo < table.size() && !(pair.Key() < table[lo].Key()))
    table[lo] = pair;
  else
    table.insert(lo, pair);
  return lo;
}
