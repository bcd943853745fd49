// The host calls whose shape differs between the two host versions while
// they do the same thing: each choice is made here, once, so that the
// plug-in's own code reads the same for both. Where the versions really
// behave differently the code keeps its own #if. (Running a script text is
// chosen in one place of its own, the script handler's RunInEngine.)
#pragma once

#include "IActionManager.h"
#include "IDFile.h"
#include "ScriptData.h"

namespace ZendrelHostCalls {

// The file a scripting value holds (the newer host asks for a request
// context, which the plug-in never has).
inline ErrorCode GetFile(const ScriptData& value, IDFile& file) {
#if ZZ_HOST_CS3
  return value.GetFile(file, nil);
#else
  return value.GetFile(file);
#endif
}

// Removes an action from the host's action manager (the newer host's form
// also says whether the action's shortcut is kept for a later action of the
// same ID: it is not).
inline void RemoveAction(IActionManager* actions, ActionID action) {
  if (!actions) return;
#if ZZ_HOST_CS3
  actions->RemoveAction(action, kFalse);
#else
  actions->RemoveAction(action);
#endif
}

}  // namespace ZendrelHostCalls
