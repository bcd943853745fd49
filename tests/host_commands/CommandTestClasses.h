// Classes the command tests register as a plug-in of their own: an item boss
// with a persistent value and a snapshot scratch value, and commands that set
// them, fail, nest, create items and run sequences. Every DoNotify is logged
// with the command's state.
#pragma once

#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "Command.h"
#include "ErrorUtils.h"
#include "IDataBase.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "PlugInDefinition.h"
#include "commands/CommandProcessor.h"

namespace cmdtest {

constexpr PluginID kPluginID = 0x7E00;
constexpr PMIID IID_IVALUE = 0x7E0001;
constexpr PMIID IID_ISCRATCH = 0x7E0002;
constexpr ImplementationID kValueImpl = 0x7E01;
constexpr ImplementationID kScratchImpl = 0x7E02;
constexpr ImplementationID kSetValueCmdImpl = 0x7E10;
constexpr ImplementationID kFailCmdImpl = 0x7E11;
constexpr ImplementationID kNestCmdImpl = 0x7E12;
constexpr ImplementationID kCreateCmdImpl = 0x7E13;
constexpr ImplementationID kSetScratchCmdImpl = 0x7E14;
constexpr ClassID kItemBoss = 0x7E0001;
constexpr ClassID kSetValueCmdBoss = 0x7E0010;
constexpr ClassID kFailCmdBoss = 0x7E0011;
constexpr ClassID kNestCmdBoss = 0x7E0012;
constexpr ClassID kCreateCmdBoss = 0x7E0013;
constexpr ClassID kSetScratchCmdBoss = 0x7E0014;

struct NotifyRecord {
  ClassID cls;
  int32 state;
};
inline std::vector<NotifyRecord> gNotified;
// What the nesting command saw while its Do ran.
inline int32 gLevelInDo = -1;
inline int32 gDepthInDo = -1;
inline ErrorCode gInnerResult = -1;

class IValue : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x7E0001 };
  virtual int32 Get() const = 0;
  virtual void Set(int32 v) = 0;
};

// The persistent value: marks its change as the build's host expects.
class ValueImpl : public CPMUnknown<IValue> {
 public:
  explicit ValueImpl(IPMUnknown* boss) : CPMUnknown<IValue>(boss) {}
  int32 Get() const override { return fValue; }
  void Set(int32 v) override {
    if (v == fValue) return;
#if ZZ_HOST_CS3
    PreDirty();
    fValue = v;
#else
    fValue = v;
    Dirty();
#endif
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (s->IsReading()) fValue = 0;
    s->XferInt32(fValue);
  }

 private:
  int32 fValue = 0;
};

// The snapshot value: reports only after a change in both builds, as the
// older host's snapshot implementations do.
class ScratchImpl : public CPMUnknown<IValue> {
 public:
  explicit ScratchImpl(IPMUnknown* boss) : CPMUnknown<IValue>(boss) {}
  int32 Get() const override { return fValue; }
  void Set(int32 v) override {
    if (v == fValue) return;
    fValue = v;
    Dirty();
  }
  void SnapshotReadWrite(IPMStream* s, ImplementationID) override {
    if (s->IsReading()) fValue = 0;
    s->XferInt32(fValue);
  }

 private:
  int32 fValue = 0;
};

// Sets IValue (or the scratch value) of every listed item to fNew.
class SetValueCmd : public Command {
 public:
  explicit SetValueCmd(IPMUnknown* boss, PMIID which = IID_IVALUE) : Command(boss), fWhich(which) {}
  int32 fNew = 0;
  PMString fName = PMString("SetValue");

 protected:
  void Do() override {
    fOld.clear();
    const UIDList* list = GetItemList();
    for (int32 i = 0; i < list->Length(); ++i) {
      InterfacePtr<IValue> v(list->GetRef(i), fWhich);
      fOld.push_back(v ? v->Get() : 0);
    }
    Apply();
  }
#if !ZZ_HOST_CS3
  void Undo() override {
    const UIDList* list = GetItemList();
    for (int32 i = 0; i < list->Length() && i < int32(fOld.size()); ++i) {
      InterfacePtr<IValue> v(list->GetRef(i), fWhich);
      if (v) v->Set(fOld[size_t(i)]);
    }
  }
  void Redo() override { Apply(); }
#endif
  void DoNotify() override { gNotified.push_back({GetClass(), GetCommandState()}); }
  PMString* CreateName() override { return new PMString(fName); }

  void Apply() {
    const UIDList* list = GetItemList();
    for (int32 i = 0; i < list->Length(); ++i) {
      InterfacePtr<IValue> v(list->GetRef(i), fWhich);
      if (v) v->Set(fNew);
    }
  }

  PMIID fWhich;
  std::vector<int32> fOld;
};

// Sets the scratch value with the auto undoability the plug-in's six commands use.
class SetScratchCmd : public SetValueCmd {
 public:
  explicit SetScratchCmd(IPMUnknown* boss) : SetValueCmd(boss, IID_ISCRATCH) { SetUndoability(kAutoUndo); }
};

// Changes its items, then fails.
class FailCmd : public SetValueCmd {
 public:
  explicit FailCmd(IPMUnknown* boss) : SetValueCmd(boss) {}

 protected:
  void Do() override {
    SetValueCmd::Do();
    ErrorUtils::PMSetGlobalErrorCode(kFailure, nil, nil, nil);
  }
};

// Processes a SetValueCmd (value fNew) on its own items inside Do, and a
// failing one when fFailInner is set.
class NestCmd : public Command {
 public:
  explicit NestCmd(IPMUnknown* boss) : Command(boss) {}
  int32 fNew = 0;
  bool fFailInner = false;

 protected:
  void Do() override {
    gLevelInDo = GetDataBase() ? GetDataBase()->GetTransactionLevel() : -1;
    gDepthInDo = CommandProcessor::Get()->GetProcessingDepth();
    InterfacePtr<ICommand> inner(CmdUtils::CreateCommand(fFailInner ? kFailCmdBoss : kSetValueCmdBoss));
    static_cast<SetValueCmd*>(static_cast<Command*>(inner.get()))->fNew = fNew;
    inner->SetItemList(*GetItemList());
    gInnerResult = CmdUtils::ProcessCommand(inner);
  }
  void DoNotify() override { gNotified.push_back({GetClass(), GetCommandState()}); }
  PMString* CreateName() override { return new PMString("Nest"); }
};

// Makes a new item in its target's database; its item list then names it.
class CreateCmd : public Command {
 public:
  explicit CreateCmd(IPMUnknown* boss) : Command(boss) {}
  UID fMade = kInvalidUID;

 protected:
  void Do() override {
    IDataBase* db = GetTarget().GetDataBase();
    fMade = db ? db->NewUID(kItemBoss) : kInvalidUID;
    if (!fMade.IsValid()) ErrorUtils::PMSetGlobalErrorCode(kFailure);
  }
  void DoNotify() override { gNotified.push_back({GetClass(), GetCommandState()}); }
};

inline SetValueCmd* AsSetValue(ICommand* c) { return dynamic_cast<SetValueCmd*>(c); }

inline PlugInDefinition MakePlugIn() {
  PlugInDefinition def;
  def.pluginID = kPluginID;
  def.name = "CommandTests";
  def.version = "1";
  def.factories = {
      ZZMakeFactory<ValueImpl>(kValueImpl, "ValueImpl", ImplementationFactory::kPersistent),
      ZZMakeFactory<ScratchImpl>(kScratchImpl, "ScratchImpl", ImplementationFactory::kSnapshot),
      ZZMakeFactory<SetValueCmd>(kSetValueCmdImpl, "SetValueCmd"),
      ZZMakeFactory<FailCmd>(kFailCmdImpl, "FailCmd"),
      ZZMakeFactory<NestCmd>(kNestCmdImpl, "NestCmd"),
      ZZMakeFactory<CreateCmd>(kCreateCmdImpl, "CreateCmd"),
      ZZMakeFactory<SetScratchCmd>(kSetScratchCmdImpl, "SetScratchCmd"),
  };
  def.bosses = {
      {kItemBoss, "kItemBoss", kInvalidClass, {{IID_IVALUE, kValueImpl}, {IID_ISCRATCH, kScratchImpl}}},
      {kSetValueCmdBoss, "kSetValueCmdBoss", kInvalidClass, {{IID_ICOMMAND, kSetValueCmdImpl}}},
      {kFailCmdBoss, "kFailCmdBoss", kInvalidClass, {{IID_ICOMMAND, kFailCmdImpl}}},
      {kNestCmdBoss, "kNestCmdBoss", kInvalidClass, {{IID_ICOMMAND, kNestCmdImpl}}},
      {kCreateCmdBoss, "kCreateCmdBoss", kInvalidClass, {{IID_ICOMMAND, kCreateCmdImpl}}},
      {kSetScratchCmdBoss, "kSetScratchCmdBoss", kInvalidClass, {{IID_ICOMMAND, kSetScratchCmdImpl}}},
  };
  return def;
}

}  // namespace cmdtest
