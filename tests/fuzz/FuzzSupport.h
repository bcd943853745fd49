// Shared pieces of the fuzzing harnesses: one running host with the plug-in
// linked in (started once per process, stopped at exit), bosses that carry a
// plain script record and a temporary store outside any document, and a
// reader that carves a fuzzer's input into the pieces a harness needs.
//
// Every harness bounds what one input may be (kMaxInput) so that a run
// measures the readers' handling of damage, not the machine's memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IPMStream.h"
#include "IZendrelData.h"
#include "IZendrelMenuData.h"
#include "IZendrelScriptedPluginCollection.h"
#include "IZendrelTempData.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "StreamUtil.h"
#include "UtilsBoss.h"
#include "WideString.h"
#include "ZZHost.h"
#include "ZendrelID.h"

namespace zzfuzz {

constexpr size_t kMaxInput = 64 * 1024;

constexpr PluginID kFuzzPluginID = 0x7F50;
constexpr ClassID kRecordBoss = 0x7F5001;            // a plain script record
constexpr ClassID kTempStoreBoss = 0x7F5002;         // the snapshot form of the temporary store
constexpr ClassID kMenuTableBoss = 0x7F5003;         // the workspace's script menu table
constexpr ClassID kPluginCollectionBoss = 0x7F5004;  // a scripted-plug-in collection outside any document

inline const PlugInDefinition& FuzzPlugIn() {
  static const PlugInDefinition def = [] {
    PlugInDefinition d{kFuzzPluginID, "Fuzz", "1.0", {}, {}, {}, {}, {}, {}};
    d.bosses.push_back(
        BossDefinition{kRecordBoss, "kRecordBoss", kInvalidClass, {{IID_IZENDRELDATA, kZendrelDataImpl}}});
    d.bosses.push_back(BossDefinition{
        kTempStoreBoss, "kTempStoreBoss", kInvalidClass, {{IID_IZENDRELTEMPDATA, kZendrelTempDataSnapshotImpl}}});
    d.bosses.push_back(BossDefinition{
        kMenuTableBoss, "kMenuTableBoss", kInvalidClass, {{IID_IZENDRELMENUDATA, kZendrelMenuDataPersistImpl}}});
    d.bosses.push_back(BossDefinition{kPluginCollectionBoss,
                                      "kPluginCollectionBoss",
                                      kInvalidClass,
                                      {{IID_IZENDRELSCRIPTEDPLUGINCOLLECTION, kZendrelScriptedPluginCollectionImpl}}});
    return d;
  }();
  return def;
}

inline void StopHost() { ZZHost::Shutdown(); }

// Starts the host once; a harness calls it from LLVMFuzzerInitialize.
inline void StartHost() {
  std::string error;
  if (!zztest::LinkedPlugInHost::Start(&FuzzPlugIn(), &error)) {
    fprintf(stderr, "fuzz: the host did not start: %s\n", error.c_str());
    abort();
  }
  atexit(StopHost);
}

inline InterfacePtr<IZendrelUtilities> Utilities() {
  return InterfacePtr<IZendrelUtilities>(static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
}

// Consumes a fuzzer's input front to back; every getter answers something
// (zero, empty) once the bytes run out.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : fData(data), fSize(size) {}

  bool Empty() const { return fPos >= fSize; }
  size_t Remaining() const { return fSize - fPos; }
  uint8_t Byte() { return Empty() ? 0 : fData[fPos++]; }
  // A text of UTF-16 units, two bytes each (lone surrogates included), up to
  // the next 0xFFFF unit or the end.
  WideString Text() {
    WideString text;
    while (Remaining() >= 2) {
      const uint16_t unit = uint16_t(fData[fPos] | (fData[fPos + 1] << 8));
      fPos += 2;
      if (unit == 0xFFFF) break;
      text.Append(UTF16TextChar(unit));
    }
    if (Remaining() == 1) ++fPos;
    return text;
  }
  // Everything not yet consumed.
  std::vector<uchar> Rest() {
    std::vector<uchar> bytes(fData + fPos, fData + fSize);
    fPos = fSize;
    return bytes;
  }

 private:
  const uint8_t* fData;
  size_t fSize;
  size_t fPos = 0;
};

}  // namespace zzfuzz
