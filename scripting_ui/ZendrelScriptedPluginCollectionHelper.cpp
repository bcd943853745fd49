#include "ZendrelScriptedPluginCollectionHelper.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "IPlugInList.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "ZendrelID.h"

namespace {

// The file's parent folder (the path without its last component), or false
// when the path has none: an empty path, a bare name, the root.
bool GetParentDirectory(const IDFile& file, IDFile& parent) {
  std::string path = file.GetPath();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || path == "/") return false;
  parent = IDFile(slash == 0 ? std::string("/") : path.substr(0, slash));
  return true;
}

// Errors (no such path, no permission) read as "not a directory".
bool IsDirectory(const IDFile& file) {
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::path(file.GetPath()), error);
}

}  // namespace

int32 ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(IDFile& folder) {
  ISession* session = GetExecutionContextSession();
  if (!session) return 1;
  InterfacePtr<IPlugInList> plugIns(session);
  if (!plugIns) return 1;
  IDFile plugInFile;
  if (!plugIns->GetPlugInFile(kZendrelPluginID, &plugInFile) || plugInFile.IsEmpty()) return 1;

  IDFile current;
  if (!GetParentDirectory(plugInFile, current)) return 1;
  // A plug-in may be a bundle or lie below folders that do not exist; climb
  // until a real folder is reached. Every step shortens the path, so the
  // loop ends.
  IDFile parent;
  while (!IsDirectory(current) && GetParentDirectory(current, parent)) current = parent;
  if (!IsDirectory(current)) return 1;
  folder = current;
  return 0;
}
