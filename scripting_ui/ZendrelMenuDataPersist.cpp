#include "ZendrelMenuDataPersist.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "CAlert.h"
#include "FileUtils.h"
#include "IActionComponent.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IMenuManager.h"
#include "IMenuSeparatorSink.h"
#include "IPMStream.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "WideString.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHostBindings.h"
#include "ZendrelHostCalls.h"
#include "ZendrelScriptedPluginCollectionHelper.h"

ZENDREL_REGISTER_FACTORY(ZendrelMenuDataPersist, kZendrelMenuDataPersistImpl, kPersistent);

namespace {

PMString Untranslatable(const WideString& text) {
  PMString s(text);
  s.SetTranslatable(kFalse);
  return s;
}

bool IsValidUtf8(const unsigned char* p, size_t n) {
  size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    size_t extra = 0;
    uint32 cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    for (size_t k = 1; k <= extra; ++k) {
      if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

ZendrelMenuDataPersist::ZendrelMenuDataPersist(IPMUnknown* boss)
    : CPMUnknown<IZendrelMenuData>(boss), fMenuPath(kZendrelDefaultMenuPath) {
  fActionIDs.fill(kInvalidActionID);
}

ZendrelMenuDataPersist::~ZendrelMenuDataPersist() = default;

void ZendrelMenuDataPersist::WillChange() {
#if ZZ_HOST_CS3
  PreDirty(kInvalidImpl, kTrue);
#endif
}

void ZendrelMenuDataPersist::DidChange() {
#if !ZZ_HOST_CS3
  Dirty(kInvalidImpl, kTrue);
#endif
}

ActionID ZendrelMenuDataPersist::SlotAction(int32 slot) {
  return ActionID(kZendrelFirstMenuActionID.Get() + uint32(slot));
}

int32 ZendrelMenuDataPersist::SlotOf(ActionID actionID) {
  if (actionID < kZendrelFirstMenuActionID || actionID > kZendrelLastMenuActionID) return -1;
  return int32(actionID.Get() - kZendrelFirstMenuActionID.Get());
}

WideString ZendrelMenuDataPersist::GetEventCode(ActionID actionID) const {
  const int32 slot = SlotOf(actionID);
  return slot < 0 ? WideString() : fEventCodes[size_t(slot)].GetWideString();
}

WideString ZendrelMenuDataPersist::GetEventName(ActionID actionID) const {
  const int32 slot = SlotOf(actionID);
  return slot < 0 ? WideString() : fNames[size_t(slot)].GetWideString();
}

void ZendrelMenuDataPersist::LockInMemory() {
  if (fLockedInMemory) return;
  AddRef();
  fLockedInMemory = 1;
}

void ZendrelMenuDataPersist::UnlockInMemory() {
  if (!fLockedInMemory) return;
  fLockedInMemory = 0;
  Release();
}

// 0 is never a stamp, so a slot never used (stamp 0) is as old as can be
// only by its distance from the counter, like every other slot.
void ZendrelMenuDataPersist::AdvanceStamp(int32 slot) {
  uint32 next = uint32(fUseStampCounter) + 1;
  if (next == 0) next = 1;
  fUseStampCounter = int32(next);
  fUseStamps[size_t(slot)] = fUseStampCounter;
}

ActionID ZendrelMenuDataPersist::RegisterMenuEvent(const WideString& code, const WideString& name, PMReal position) {
  ActionID result = kInvalidActionID;
  // An empty code would match a free slot without filling it, and so hand
  // out one action ID to several registrations: refused.
  if (code.empty()) return result;
  const PMString codeText = Untranslatable(code);
  const PMString nameText = Untranslatable(name);

  for (int32 slot = 0; slot < kSlotCount; ++slot) {
    if (fEventCodes[size_t(slot)] != codeText) continue;
    WillChange();
    fNames[size_t(slot)] = nameText;
    result = SlotAction(slot);
    const int16 wasRegistered = fRegistered[size_t(slot)];
    fRegistered[size_t(slot)] = 1;
    AdvanceStamp(slot);
    DidChange();
    // The menu item registered earlier in this session keeps its text,
    // place and action.
    if (wasRegistered) return result;
    break;
  }

  if (fAssignedCount >= kSlotCount) {
    CAlert::ErrorAlert(PMString(kZendrelNoMoreActionIDAvailableKey));
    return result;
  }

  PMString path;
  PMString itemName;
  ExtractMenuData(nameText, path, itemName);

  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  InterfacePtr<IActionManager> actions(app ? app->QueryActionManager() : nil);
  InterfacePtr<IMenuManager> menus(actions, kZendrelHostMenuManagerIID);
  InterfacePtr<IMenuSeparatorSink> separators(actions, kZendrelHostMenuSeparatorSinkIID);
  if (!actions || !menus || !separators) return result;

  if (result == kInvalidActionID) {
    int32 slot = -1;
    for (int32 i = 0; i < kSlotCount && slot < 0; ++i)
      if (fEventCodes[size_t(i)].IsEmpty()) slot = i;
    if (slot < 0) {
      uint32 oldest = 0;
      for (int32 i = 0; i < kSlotCount; ++i) {
        if (fRegistered[size_t(i)]) continue;
        const uint32 age = uint32(fUseStampCounter) - uint32(fUseStamps[size_t(i)]);
        if (slot < 0 || age > oldest) {
          slot = i;
          oldest = age;
        }
      }
      if (slot < 0) slot = 0;
    }
    WillChange();
    fEventCodes[size_t(slot)] = codeText;
    fNames[size_t(slot)] = nameText;
    fRegistered[size_t(slot)] = 1;
    AdvanceStamp(slot);
    DidChange();
    result = SlotAction(slot);
    // The action still known belonged to the slot's previous code.
    if (actions->IsValidAction(result)) ZendrelHostCalls::RemoveAction(actions.get(), result);
  }

  WillChange();
  ++fAssignedCount;
  DidChange();

  if (position < -0.00000001) {
    ++fAutoPositionCounter;
    position = 10.0 + PMReal(fAutoPositionCounter) + 1.0;
  }

  InterfacePtr<IActionComponent> component(actions->QueryActionComponent(kZendrelAboutActionID));
  if (!component) return result;

  const bool separator = itemName == PMString("-") || itemName == PMString(".-");
  if (separator) {
    itemName = PMString(".-");
  } else if (itemName.IsEmpty() || itemName.GetChar(0) != '.') {
    itemName.Insert(UTF32TextChar('.'), 0);
  }
  itemName.SetTranslatable(kFalse);

  if (actions->IsValidAction(result) && actions->GetActionName(result) != itemName)
    ZendrelHostCalls::RemoveAction(actions.get(), result);
  if (!actions->IsValidAction(result)) {
    const PMString area(kZendrelMenuAreaKey);
    if (separator) {
      actions->AddAction(component.get(), result, itemName, area, 0, 0, kInvalidInterfaceID, 0);
      separators->AddSeparatorAction(result);
    } else {
      actions->AddAction(component.get(), result, itemName, area, 0, 1, kInvalidInterfaceID, 1);
    }
  }
  menus->AddMenuItem(result, path, position, 0, 0);
  return result;
}

void ZendrelMenuDataPersist::ExtractMenuData(const PMString& fullName, PMString& path, PMString& itemName) const {
  itemName = fullName;
  const int32 colon = fullName.LastIndexOfCharacter(':');
  if (colon < 0) {
    path = fMenuPath;
    return;
  }
  std::unique_ptr<PMString> before(fullName.Substring(0, colon));
  std::unique_ptr<PMString> after(fullName.Substring(colon + 1));
  path = before ? *before : PMString();
  itemName = after ? *after : PMString();
  const PMString defaultPath(kZendrelDefaultMenuPath);
  if (path.IsEqual(defaultPath, kTrue, kTrue) && path.CharCount() > defaultPath.CharCount()) {
    std::unique_ptr<PMString> rest(path.Substring(defaultPath.CharCount()));
    PMString configured = fMenuPath;
    if (rest) configured.Append(*rest);
    path = configured;
  }
}

PMString ZendrelMenuDataPersist::MenuPathFromLine(const char* line) {
  if (!line) return PMString();
  size_t n = ::strnlen(line, kMaxMenuNameBytes);
  while (n > 0 && static_cast<unsigned char>(line[n - 1]) < 0x20) --n;
  if (n == 0 || !IsValidUtf8(reinterpret_cast<const unsigned char*>(line), n)) return PMString();
  return PMString(line, int32(n));
}

void ZendrelMenuDataPersist::FetchZendrelMenuPathFromConfigFile() {
  PMString candidate(kZendrelDefaultMenuPath);
  IDFile file;
  if (ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(file) == 0) {
    FileUtils::AppendPath(file, std::string("Zendrel"));
    if (FileUtils::IsDirectory(file)) {
      FileUtils::AppendPath(file, std::string("MenuName.txt"));
      FILE* f = FileUtils::DoesFileExist(file) ? FileUtils::OpenFile(file, "r") : nullptr;
      if (f) {
        char buffer[kMaxMenuNameBytes + 1] = {};
        const bool read = std::fgets(buffer, int(sizeof buffer), f) != nullptr;
        std::fclose(f);
        if (read) {
          PMString line = MenuPathFromLine(buffer);
          if (!line.IsEmpty()) candidate = line;
        }
      }
    }
  }
  if (candidate == fMenuPath) return;
  WillChange();
  fVersion = kCurrentVersion;
  fMenuPath = candidate;
  DidChange();
}

void ZendrelMenuDataPersist::ReadWrite(IPMStream* stream, ImplementationID) {
  if (!stream) return;
  const bool reading = stream->IsReading();
  auto ended = [&] { return reading && stream->GetStreamState() != IPMStream::kStreamStateGood; };
  if (reading) {
    // What the stream does not hold keeps its default.
    fVersion = kCurrentVersion;
    fUseStampCounter = 0;
    fUseStamps.fill(0);
    for (auto& s : fEventCodes) s.Clear();
    for (auto& s : fNames) s.Clear();
    fActionIDs.fill(kInvalidActionID);
    fMenuPath = PMString(kZendrelDefaultMenuPath);
  }
  stream->XferInt16(fVersion);
  if (ended()) return;
  stream->XferInt32(fUseStampCounter);
  for (int32 i = 0; i < kSlotCount; ++i) {
    if (ended()) return;
    stream->XferInt32(fUseStamps[size_t(i)]);
    fEventCodes[size_t(i)].ReadWrite(stream);
    fNames[size_t(i)].ReadWrite(stream);
    stream->XferID(fActionIDs[size_t(i)]);
  }
  if (ended()) return;
  if (fVersion >= 2) {
    fMenuPath.ReadWrite(stream);
    if (ended()) fMenuPath = PMString(kZendrelDefaultMenuPath);
  } else {
    fMenuPath = PMString(kZendrelDefaultMenuPath);
  }
  if (reading)
    for (int32 i = 0; i < kSlotCount; ++i) {
      fEventCodes[size_t(i)].SetTranslatable(kFalse);
      fNames[size_t(i)].SetTranslatable(kFalse);
    }
}
