// The host calls whose shape differs between the two host versions while
// they do the same thing: each choice is made here, once, so that the
// plug-in's own code reads the same for both. Where the versions really
// behave differently the code keeps its own #if. (Running a script text is
// chosen in one place of its own, the script handler's RunInEngine.)
#pragma once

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

}  // namespace ZendrelHostCalls
