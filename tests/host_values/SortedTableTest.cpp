/*
 * Checks the two helpers that keep a vector of key-value pairs sorted by key. Insertion and lookup
 * both depend on that order, so the tables are filled through the insert helper.
 */
#include <gtest/gtest.h>

#include "KeyValuePair.h"
#include "WideString.h"

namespace {

using Table = K2Vector<KeyValuePair<int32, int32>>;

TEST(SortedTableTest, InsertKeepsOrderAndReplacesEqualKey) {
  Table t;
  for (int32 k : {5, 1, 9, 3, 7}) InsertKeyValueInSorted(t, KeyValuePair<int32, int32>(k, k * 10));
  ASSERT_EQ(t.size(), 5);
  for (int32 i = 1; i < t.size(); ++i) EXPECT_LT(t[i - 1].Key(), t[i].Key());
  // Keys are now 1, 3, 5, 7, 9; an equal key has its value replaced and its index, 1, returned.
  EXPECT_EQ(InsertKeyValueInSorted(t, KeyValuePair<int32, int32>(3, 333)), 1);
  EXPECT_EQ(t.size(), 5);
  EXPECT_EQ(t[1].Value(), 333);
}

TEST(SortedTableTest, FindAnswersIndexOrMinusOne) {
  Table t;
  EXPECT_EQ(FindLocationInSorted(t, 4), -1);
  for (int32 k : {2, 4, 6, 8}) InsertKeyValueInSorted(t, KeyValuePair<int32, int32>(k, 0));
  EXPECT_EQ(FindLocationInSorted(t, 2), 0);
  EXPECT_EQ(FindLocationInSorted(t, 8), 3);
  // 5 falls between two keys, 1 before the first and 9 after the last.
  EXPECT_EQ(FindLocationInSorted(t, 5), -1);
  EXPECT_EQ(FindLocationInSorted(t, 1), -1);
  EXPECT_EQ(FindLocationInSorted(t, 9), -1);
}

TEST(SortedTableTest, WideStringKeysUseHostOrdering) {
  K2Vector<KeyValuePair<WideString, int32>> t;
  InsertKeyValueInSorted(t, KeyValuePair<WideString, int32>(WideString("b"), 1));
  InsertKeyValueInSorted(t, KeyValuePair<WideString, int32>(WideString("B"), 2));
  InsertKeyValueInSorted(t, KeyValuePair<WideString, int32>(WideString("a"), 3));
  EXPECT_EQ(t[0].Key(), WideString("B"));
  // Upper case sorts first, giving B, a, b.
  EXPECT_EQ(FindLocationInSorted(t, WideString("b")), 2);
}

}  // namespace
