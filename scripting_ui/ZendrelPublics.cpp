#include "ZendrelPublics.h"

#include <algorithm>
#include <string>

#include "CreateObject.h"
#include "FileUtils.h"
#include "IDFile.h"
#include "IPMStream.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelSessionMonitor.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"
#include "UtilsBoss.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHostCalls.h"
#include "ZendrelID.h"
#include "ZendrelNeighbours.h"

ZENDREL_REGISTER_FACTORY(ZendrelPublics, kZendrelPublicsImpl, kPlain);

namespace {

constexpr UTF16TextChar kReturn = u'\r';
constexpr UTF16TextChar kTab = u'\t';

InterfacePtr<IZendrelUtilities> Utilities() {
  return InterfacePtr<IZendrelUtilities>(UtilsBoss::QueryUtils<IZendrelUtilities>());
}

// A flag value: its boolean when it is one, else false.
int16 FlagOf(const ScriptData& value) {
  bool16 flag = kFalse;
  if (value.GetType() != ScriptData::kBoolean || value.GetBoolean(flag) != kSuccess) return 0;
  return flag ? 1 : 0;
}

// The parts of `text` between the separators; an empty text has one empty part.
std::vector<std::u16string> Split(const std::u16string& text, UTF16TextChar separator) {
  std::vector<std::u16string> parts(1);
  for (UTF16TextChar c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back().push_back(c);
  }
  return parts;
}

// A header flag field: present and non-empty, it decides (first character
// other than "0" is on); otherwise `current` stays.
int16 FlagField(const std::vector<std::u16string>& fields, size_t index, int16 current) {
  if (index >= fields.size() || fields[index].empty()) return current;
  return fields[index][0] != u'0' ? 1 : 0;
}

}  // namespace

ZendrelPublics::ZendrelPublics(IPMUnknown* boss) : CPMUnknown<IZendrelPublics>(boss) {}

ScriptData ZendrelPublics::ProcessOpcode(int32 opcode, const ScriptData& arg1, const ScriptData& arg2,
                                         const ScriptData& arg3, const ScriptData& arg4) {
  switch (opcode) {
    case kLockOpcode:
    case kUnlockOpcode: {
      InterfacePtr<IZendrelSessionMonitor> monitor = ZendrelNeighbours::QuerySessionMonitor();
      if (!monitor) return ScriptData(false);
      monitor->SetApplicationModalLock(opcode == kLockOpcode ? 1 : 0);
      return ScriptData(true);
    }
    case kIsLockedOpcode: {
      InterfacePtr<IZendrelSessionMonitor> monitor = ZendrelNeighbours::QuerySessionMonitor();
      if (!monitor) return ScriptData();
      return ScriptData(monitor->IsApplicationModalLocked() != 0);
    }
    case kRunScriptOpcode: {
      if (!RunScript(arg1, arg2, arg3, arg4)) return ScriptData(false);
      return ScriptData(WideString(kRunScriptOK));
    }
    case kNoOpOpcode:
      return ScriptData(WideString());
    default:
      return ScriptData();
  }
}

bool ZendrelPublics::ReadScriptFile(const IDFile& file, WideString& text) {
  if (!FileUtils::DoesFileExist(file)) return false;
  InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file, 1, ZZ_FOURCC("????"), ZZ_FOURCC("????")));
  if (!stream) return false;
  // The file is read in chunks; each chunk's text ends at its first zero
  // byte. The bytes are decoded once, at the end, so that a character is
  // never split between two chunks.
  std::string bytes;
  uchar buffer[kScriptFileChunkBytes + 1];
  for (;;) {
    const int32 got = stream->XferByte(buffer, kScriptFileChunkBytes);
    if (got <= 0) break;
    buffer[got] = 0;
    bytes.append(reinterpret_cast<const char*>(buffer));
    if (int64(bytes.size()) > kMaxScriptFileBytes) return false;
    if (stream->GetStreamState() != IPMStream::kStreamStateGood) break;
  }
  text = WideString(bytes);
  return true;
}

bool16 ZendrelPublics::RunScript(const ScriptData& script, const ScriptData& mode, const ScriptData& showErrors,
                                 const ScriptData& useDebugger) {
  const int32 type = script.GetType();
  if (type != ScriptData::kString && type != ScriptData::kFile) return kFalse;

  int32 scriptMode = kEncipheredText;
  if (mode.GetType() == ScriptData::kInt32 || mode.GetType() == ScriptData::kInt16) {
    if (mode.GetInt32(scriptMode) != kSuccess) scriptMode = kEncipheredText;
  }
  if (scriptMode < kEncipheredText || scriptMode > kPlainFile) scriptMode = kEncipheredText;
  const bool fromFile = scriptMode == kEncipheredFile || scriptMode == kPlainFile;
  const bool plain = scriptMode == kPlainText || scriptMode == kPlainFile;

  WideString text;
  IDFile file;
  if (type == ScriptData::kString) {
    if (script.GetWideString(text) != kSuccess) return kFalse;
    if (fromFile) {
      file = FileUtils::PosixPathToSysFile(text);
      text = WideString();
    }
  } else {
    if (ZendrelHostCalls::GetFile(script, file) != kSuccess) return kFalse;
  }
  if (fromFile && !ReadScriptFile(file, text)) return kFalse;

  int16 show = FlagOf(showErrors);
  int16 debug = FlagOf(useDebugger);

  InterfacePtr<IZendrelData> record(
      static_cast<IZendrelData*>(CreateObject(kZendrelStandaloneScriptBoss, IID_IZENDRELDATA)));
  if (!record) return kFalse;
  InterfacePtr<IZendrelScriptHandler> handler(record, IID_IZENDRELSCRIPTHANDLER);
  if (!handler) return kFalse;

  if (plain) {
    record->SetJavaScript(text);
  } else {
    InterfacePtr<IZendrelUtilities> utilities = Utilities();
    if (!utilities) return kFalse;
    const std::u16string body = utilities->DecryptString(text, 0).GetUnits();
    const size_t end = body.find(kReturn);
    const std::u16string header = body.substr(0, end);
    if (header.empty()) return kFalse;
    record->SetJavaScript(WideString(end == std::u16string::npos ? std::u16string() : body.substr(end + 1)));
    const std::vector<std::u16string> fields = Split(header, kTab);
    WideString component(fields[0]);
    if (!utilities->HexDecodeString(component)) return kFalse;
    record->SetComponentID(component);
    show = FlagField(fields, 4, show);
    debug = FlagField(fields, 5, debug);
  }
  record->SetDisplayErrorDialogs(show);
  record->SetUseDebugger(debug);
  handler->RunStandaloneScript();
  return kTrue;
}

WideString ZendrelPublics::EncryptScript(const ScriptData& header, const ScriptData& script,
                                         const ScriptData& compress) {
  WideString headerText;
  if (header.GetType() != ScriptData::kString || header.GetWideString(headerText) != kSuccess) return WideString();
  WideString scriptText;
  if (script.GetType() != ScriptData::kString || script.GetWideString(scriptText) != kSuccess) return WideString();
  InterfacePtr<IZendrelUtilities> utilities = Utilities();
  if (!utilities) return WideString();

  std::vector<std::u16string> items = Split(headerText.GetUnits(), kReturn);
  items.resize(std::max<size_t>(items.size(), 6));
  WideString component(items[0]);
  utilities->HexEncodeString(component);

  std::u16string body = component.GetUnits();
  body += u"\t\t\t\t";
  body += items[4];
  body += kTab;
  body += items[5];
  body += kReturn;
  body += (FlagOf(compress) ? utilities->CompressJavaScript(scriptText) : scriptText).GetUnits();
  const WideString payload = utilities->EncryptString(WideString(body), 0);

  std::string text = "var retVal = false;\rtry {\r  retVal = app.callExtension(";
  text += std::to_string(long(kEncryptedScriptExtensionID));
  text += ",kOpCode_RunEncryptedScript,\"";
  text += payload.GetUTF8String();
  text += "\");\r";
  text +=
      "} catch (err) {\r  retVal = false;\r}\rif (retVal != \"ZDR_OK\") {\r  alert(\"You need an up-to-date copy of "
      "the Zendrel Developer Kernel plug-in installed.\\rMore info: ";
  text += kKernelInfoPageAddress;
  text += "\");\r}\r";
  return WideString(text);
}
