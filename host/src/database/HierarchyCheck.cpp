#include "database/HierarchyCheck.h"

#include <unordered_map>
#include <vector>

#include "IDataBase.h"
#include "IHierarchy.h"
#include "InterfacePtr.h"

bool HierarchyCheck::IsForest(IDataBase* db, std::string* error) {
  if (!db) return true;
  auto fail = [&](const std::string& message) {
    if (error) *error = "damaged document: the layout hierarchy is not a tree (" + message + ")";
    return false;
  };
  // Who lists each child; a second listing is refused at once.
  std::unordered_map<uint32, uint32> listedBy;
  for (UID uid : db->GetAllUIDs()) {
    InterfacePtr<IHierarchy> h(db, uid, PMIID(IHierarchy::kDefaultIID));
    if (!h) continue;
    for (int32 i = 0; i < h->GetChildCount(); ++i) {
      const UID child = h->GetChildUID(i);
      if (child == uid) return fail("UID " + std::to_string(uid.Get()) + " lists itself as a child");
      auto [at, added] = listedBy.emplace(child.Get(), uid.Get());
      if (!added)
        return fail("UID " + std::to_string(child.Get()) + " is listed as a child by both UID " +
                    std::to_string(at->second) + " and UID " + std::to_string(uid.Get()));
    }
  }
  // With one lister each, following listers upwards from any object either
  // ends at an object nobody lists or comes round again: a cycle. Each
  // object's chain is walked once, marking what it settles.
  enum class State : uint8 { kOpen, kOnPath, kDone };
  std::unordered_map<uint32, State> state;
  for (const auto& entry : listedBy) {
    uint32 at = entry.first;
    std::vector<uint32> path;
    while (true) {
      State& s = state[at];
      if (s == State::kDone) break;
      if (s == State::kOnPath) return fail("UID " + std::to_string(at) + " is its own ancestor");
      s = State::kOnPath;
      path.push_back(at);
      auto up = listedBy.find(at);
      if (up == listedBy.end()) break;
      at = up->second;
    }
    for (uint32 p : path) state[p] = State::kDone;
  }
  return true;
}
