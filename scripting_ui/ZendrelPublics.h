// ZendrelPublics: the session's public operations, reached by operation code
// through the application's extension interface (scripts' callExtension):
// lock and unlock the application's user interface and report the lock, and
// run stand-alone scripts, plain or enciphered, from text or from a file. It
// also builds the encrypted script text, which hands an enciphered script to
// the extension interface of another plug-in.
//
// Stateless; called on the host's thread from a running script. A script
// that RunScript starts runs nested inside the calling one, in a transient
// stand-alone script object that lives for the call only.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelPublics.h"
#include "WideString.h"
#include "ZendrelLinkage.h"

class IDFile;

class ZENDREL_LOCAL ZendrelPublics : public CPMUnknown<IZendrelPublics> {
 public:
  // Operation codes of ProcessOpcode.
  static constexpr int32 kLockOpcode = 10001;
  static constexpr int32 kUnlockOpcode = 10002;
  static constexpr int32 kIsLockedOpcode = 10003;
  static constexpr int32 kRunScriptOpcode = 10004;
  static constexpr int32 kNoOpOpcode = 10005;
  // RunScript's answer through ProcessOpcode when the script was handed over.
  static constexpr const char* kRunScriptOK = "ZDR_OK";
  // Script modes of RunScript; every other value is enciphered text.
  enum ScriptMode : int32 { kEncipheredText = 0, kPlainText = 1, kEncipheredFile = 2, kPlainFile = 3 };
  // A script file is read in chunks of this many bytes, and never beyond
  // kMaxScriptFileBytes in all (a larger file is refused).
  static constexpr int32 kScriptFileChunkBytes = 1024;
  static constexpr int64 kMaxScriptFileBytes = 64 * 1024 * 1024;
  // The extension interface of the other plug-in that the encrypted script
  // text calls, written in decimal in the text.
  static constexpr int32 kEncryptedScriptExtensionID = 0x90B6C;
  // The information page the encrypted script text's alert names.
  static constexpr const char* kKernelInfoPageAddress = "https://example.com/zendrel-developer-kernel";

  explicit ZendrelPublics(IPMUnknown* boss);

  ScriptData ProcessOpcode(int32 opcode, const ScriptData& arg1, const ScriptData& arg2, const ScriptData& arg3,
                           const ScriptData& arg4) override;

  // Runs `script` (a string, or a file value) in a stand-alone script object.
  // True once the script was handed to its handler, whatever it then does.
  virtual bool16 RunScript(const ScriptData& script, const ScriptData& mode, const ScriptData& showErrors,
                           const ScriptData& useDebugger);
  // The encrypted script text for `script` under `header` (component ID,
  // then four more "\r"-separated items of which the fourth and fifth are
  // the two flags); "" when either is not a string.
  virtual WideString EncryptScript(const ScriptData& header, const ScriptData& script, const ScriptData& compress);

 private:
  // The text of a script file, decoded as a whole; false when the file
  // cannot be read or is too large.
  static bool ReadScriptFile(const IDFile& file, WideString& text);
};
