// ZendrelScriptedPluginCollectionHelper: static functions for the plug-in's
// scripted-plug-in files. GetPluginsFolder finds the folder that holds the
// plug-in's own file; the scripted-plug-in files and the menu name folder
// live there. SaveToScriptedPlugin writes a record as such a file. No instances, no state: every function is
// re-entrant. Declared here because the document monitor (event engine) finds the folder through it when it loads a
// document's scripted plug-ins; the definition is the scripted-plug-in code's (scripting_ui).
#pragma once

#include <cstddef>

#include "IDFile.h"
#include "ZZTypes.h"

class IPMStream;
class IZendrelData;
class PMString;

class ZendrelScriptedPluginCollectionHelper {
 public:
  ZendrelScriptedPluginCollectionHelper() = delete;

  // The folder of the plug-in's file, as the session's plug-in list reports
  // that file: 0 with `folder` set on success; 1 (folder undefined) when
  // there is no session, no plug-in list, no known file for the plug-in, or
  // no existing folder above the file. Never shows a message.
  static int32 GetPluginsFolder(IDFile& folder);

  // Writes the record as the scripted-plug-in file `name` + ".spln" in the
  // plug-ins folder: one record stream of the current version, its script
  // compressed when `compress` is set, little-endian. 0 on success; 1 when
  // there is no record or folder, when `name` is not one plain file name
  // (empty, ".", "..", or holding "/", "\\", ":", NUL or another control
  // character), when an entry of that name is not a plain file, or when any
  // step of writing fails. The record goes to a new file beside the target
  // and replaces the target only once it is written whole, so a failure
  // leaves any earlier file of that name as it was and nothing else behind.
  static int32 SaveToScriptedPlugin(const PMString& name, IZendrelData* data, int16 compress);

  // Scripted-plug-in files are little-endian in both host versions: turns
  // on byte swapping in the host whose streams are big-endian by default.
  static void SetFileByteOrder(IPMStream* stream);

  // No record stream of a scripted plug-in is larger; bigger files are not
  // read.
  static constexpr size_t kMaxPluginFileBytes = size_t(64) << 20;
};
