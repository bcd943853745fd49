#include "ZendrelScriptedPluginCollectionHelper.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "IPMStream.h"
#include "IPlugInList.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "InterfacePtr.h"
#include "OSServices.h"
#include "PMString.h"
#include "StreamUtil.h"
#include "WideString.h"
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

void ZendrelScriptedPluginCollectionHelper::SetFileByteOrder(IPMStream* stream) {
#if ZZ_HOST_CS3
  (void)stream;
#else
  if (stream) stream->SetSwapping(kTrue);
#endif
}

namespace {

// A plug-in name that makes one plain file name: not empty, not "." or
// "..", and none of the characters that separate paths on any of the
// systems the files travel between, nor NUL or another control character.
bool IsPluginName(const WideString& name) {
  if (name.empty() || name == WideString(".") || name == WideString("..")) return false;
  for (int32 i = 0; i < name.Length(); ++i) {
    const UTF16TextChar u = name[i];
    if (u < 0x20 || u == 0x7F || u == '/' || u == '\\' || u == ':') return false;
  }
  return true;
}

// The name of the file a save writes before it replaces the target: hidden,
// never taken for a plug-in (its extension is not "spln"), and new for each
// attempt.
WideString TemporaryName(const WideString& fileName, int32 attempt) {
  WideString name(".");
  name.Append(fileName);
  name.Append(("." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp").c_str());
  return name;
}

// Writes the record into the new plain file `temp`; true when every byte was
// written and the file closed.
bool WriteRecordFile(const FSRef& temp, IZendrelData* data, int16 compress) {
  InterfacePtr<IPMStream> out(
      StreamUtil::CreateFileStreamWrite(IDFile(temp.path), 2, ZZ_FOURCC("????"), ZZ_FOURCC("????")));
  if (!out) return false;
  ZendrelScriptedPluginCollectionHelper::SetFileByteOrder(out.get());
  data->ReadWriteStream(out.get(), 1, compress, 0);
  const bool wrote = out->GetPosition() > 0;
  out->Close();
  return wrote && out->GetStreamState() == IPMStream::kStreamStateGood;
}

}  // namespace

int32 ZendrelScriptedPluginCollectionHelper::SaveToScriptedPlugin(const PMString& name, IZendrelData* data,
                                                                  int16 compress) {
  IDFile folderFile;
  if (!data || GetPluginsFolder(folderFile) != 0) return 1;
  const WideString plugInName(name);
  if (!IsPluginName(plugInName)) return 1;
  WideString fileName(plugInName);
  fileName.Append(".spln");

  FSRef folder;
  Boolean isFolder = 0;
  if (FSPathMakeRef(folderFile.GetPath(), &folder, &isFolder) != noErr || !isFolder) return 1;
  // An existing entry of that name must be a plain file; a folder or a link
  // is never written through.
  FSRef existing;
  const OSErr found = FSMakeFSRefUnicode(&folder, UniCharCount(fileName.Length()), fileName.GrabUTF16Buffer(),
                                         kTextEncodingUnknown, &existing);
  if (found == noErr) {
    FSCatalogInfo info;
    if (FSGetCatalogInfo(&existing, kFSCatInfoGettableInfo, &info, nil, nil) != noErr || info.IsFolder()) return 1;
  } else if (found != fnfErr) {
    return 1;
  }

  FSRef temp;
  OSErr created = dupFNErr;
  for (int32 attempt = 0; attempt < 100 && created == dupFNErr; ++attempt) {
    const WideString tempName = TemporaryName(fileName, attempt);
    created = FSCreateFileUnicode(&folder, UniCharCount(tempName.Length()), tempName.GrabUTF16Buffer(), kFSCatInfoNone,
                                  nil, &temp);
  }
  if (created != noErr) return 1;
  if (!WriteRecordFile(temp, data, compress) ||
      FSRenameUnicodeReplacing(&temp, UniCharCount(fileName.Length()), fileName.GrabUTF16Buffer(), nil) != noErr) {
    FSDeleteObject(&temp);
    return 1;
  }
  return 0;
}
