// Tells whether the objects of a database that carry IHierarchy form a
// forest: no object listed as a child twice (by one parent or by two), none
// its own ancestor. The database file reader refuses a file that fails, so
// that walks over the layout (bounds of groups, listings, selection) meet
// trees only. Linear in the number of objects; reads, never changes.
#pragma once

#include <string>

class IDataBase;

class HierarchyCheck {
 public:
  // False with `error` naming the first offending object.
  static bool IsForest(IDataBase* db, std::string* error);
};
