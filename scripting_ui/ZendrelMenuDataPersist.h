// ZendrelMenuDataPersist: the script menu table on the session's workspace
// (IZendrelMenuData, persistent: saved and loaded with the workspace).
//
// 51 slots; slot i always answers action ID kZendrelFirstMenuActionID + i.
// A slot holds an event code (empty: the slot is free), the whole name it
// was registered with and a use stamp; the codes of filled slots are unique.
// RegisterMenuEvent gives a code its slot (the one it had, a free one, or
// the least recently used one not registered in this session), registers
// the slot's host action with the plug-in's action component and adds its
// menu item. The table also keeps the menu path under which the plug-in's
// menus appear, read from "Zendrel/MenuName.txt" beside the plug-in.
//
// Saved: version, use-stamp counter, per slot stamp, code, name and the
// (unused) action ID column, and from version 2 the menu path. Not saved:
// which slots were registered in this session, how many, and the counter of
// automatic positions.
//
// Main thread only. RegisterMenuEvent calls the host's action and menu
// managers, which do not call back into the table.
#pragma once

#include <array>

#include "CPMUnknown.h"
#include "IZendrelMenuData.h"
#include "ZendrelID.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelMenuDataPersist : public CPMUnknown<IZendrelMenuData> {
 public:
  static constexpr int32 kSlotCount = kZendrelMenuActionCount;
  static constexpr int16 kCurrentVersion = 2;
  // The longest first line of the menu name file that counts, in bytes.
  static constexpr size_t kMaxMenuNameBytes = 512;

  explicit ZendrelMenuDataPersist(IPMUnknown* boss);
  ~ZendrelMenuDataPersist() override;

  void FetchZendrelMenuPathFromConfigFile() override;
  const PMString& GetZendrelMenuPath() override { return fMenuPath; }
  WideString GetEventCode(ActionID actionID) const override;
  WideString GetEventName(ActionID actionID) const override;
  int32 GetNumAssignedActions() const override { return fAssignedCount; }
  void LockInMemory() override;
  ActionID RegisterMenuEvent(const WideString& code, const WideString& name, PMReal position) override;
  void UnlockInMemory() override;

  // Splits a registered name into its menu path and item name: the text
  // before the last ":" is the path (none: the configured menu path), the
  // rest the item name. A path that starts with the default menu path and
  // goes on has that start replaced by the configured path.
  void ExtractMenuData(const PMString& fullName, PMString& path, PMString& itemName) const;

  void ReadWrite(IPMStream* stream, ImplementationID prop) override;

  // The menu path a first line of the menu name file gives (at most
  // kMaxMenuNameBytes of it count): the line without its trailing control
  // bytes; empty when nothing is left or the bytes are not valid UTF-8 (the
  // platform encoding).
  static PMString MenuPathFromLine(const char* line);

 private:
  static int32 SlotOf(ActionID actionID);
  static ActionID SlotAction(int32 slot);
  void AdvanceStamp(int32 slot);
  void WillChange();
  void DidChange();

  PMString fMenuPath;
  int16 fVersion = kCurrentVersion;
  int16 fLockedInMemory = 0;
  int32 fAutoPositionCounter = 0;
  int32 fAssignedCount = 0;
  std::array<int16, kSlotCount> fRegistered{};
  int32 fUseStampCounter = 0;
  std::array<int32, kSlotCount> fUseStamps{};
  std::array<PMString, kSlotCount> fEventCodes;
  std::array<PMString, kSlotCount> fNames;
  std::array<ActionID, kSlotCount> fActionIDs;
};
