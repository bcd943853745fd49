// ZendrelItemDataCmd: what the eleven item-data commands share. Each command
// carries its new value in a parameter interface on its own boss (the plain
// record IZendrelData, or the plain temporary store IZendrelTempData) and its
// targets in the item list; it applies the value to every listed item that
// carries the same interface and skips the others silently.
//
// A command class derives from ZendrelItemDataCmd<Itself, Parameter, Value>
// and gives, as members of its own:
//   kUndoNameKey                      the translatable key of its undo name;
//   static Value KeepValue(const Parameter& item)
//                                     the field it changes, as an item holds it;
//   static void RestoreValue(Parameter& item, const Value& old)
//                                     puts a kept value back;
//   kApply                            its apply operation (SetZendrel<Field>),
//                                     run by Do and by Redo, which reads the
//                                     parameter afresh each time;
//   optionally CanApply() const       whether the items can take the value at
//                                     all (Do fails when they cannot).
//
// Do fails with the global error code 1 (no item changed, nothing kept) when
// the item list is empty, the command's boss lacks its parameter interface or
// CanApply says no. The older host (CS2) undoes by calling Undo, which puts
// back the values Do kept, one per listed item in list order; the newer host
// (CS3) undoes through the snapshots the items' implementations announce, so
// there the command keeps nothing and has no Undo or Redo.
//
// DoNotify tells the observers of the items' document once per command,
// through the host's document-notify utility: change = the command's class
// ID, protocol = the parameter interface's IID, changed by = the command. It
// notifies when any listed item carries the parameter interface, so a list
// whose first item has no record still reaches the observers.
#pragma once

#include "CmdUtils.h"
#include "Command.h"
#include "ErrorUtils.h"
#include "IDocumentNotifyUtils.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "PMString.h"
#include "UIDList.h"
#include "UtilsBoss.h"
#include "ZendrelLinkage.h"

template <class Derived, class Parameter, class Value>
class ZENDREL_LOCAL ZendrelItemDataCmd : public Command {
 public:
  explicit ZendrelItemDataCmd(IPMUnknown* boss) : Command(boss) {}

  // The command must not run when memory is low.
  bool16 LowMemIsOK() const override { return kFalse; }
  ~ZendrelItemDataCmd() override = default;

 protected:
  void Do() override {
#if !ZZ_HOST_CS3
    fOldValues.clear();
#endif
    const UIDList* items = GetItemList();
    InterfacePtr<Parameter> parameter = QueryParameter();
    if (!items || items->IsEmpty() || !parameter || !Self().CanApply()) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure, nil, nil, nil);
      return;
    }
#if !ZZ_HOST_CS3
    // One entry per listed item, so that entry i belongs to item i; items
    // without the interface get the empty value and are skipped by Undo.
    for (int32 i = 0; i < items->Length(); ++i) {
      InterfacePtr<Parameter> item(items->GetRef(i), PMIID(Parameter::kDefaultIID));
      fOldValues.push_back(item ? Derived::KeepValue(*item) : Value());
    }
#endif
    (Self().*Derived::kApply)();
  }

#if !ZZ_HOST_CS3
  void Undo() override {
    const UIDList* items = GetItemList();
    if (!items) return;
    for (int32 i = 0; i < items->Length() && i < fOldValues.size(); ++i) {
      InterfacePtr<Parameter> item(items->GetRef(i), PMIID(Parameter::kDefaultIID));
      if (item) Derived::RestoreValue(*item, fOldValues[i]);
    }
  }

  void Redo() override { (Self().*Derived::kApply)(); }
#endif

  void DoNotify() override {
    const UIDList* items = GetItemList();
    if (!items || items->IsEmpty()) return;
    bool16 anyCarries = kFalse;
    for (int32 i = 0; i < items->Length() && !anyCarries; ++i) {
      InterfacePtr<Parameter> item(items->GetRef(i), PMIID(Parameter::kDefaultIID));
      anyCarries = item ? kTrue : kFalse;
    }
    if (!anyCarries) return;
    InterfacePtr<IDocumentNotifyUtils> notify(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
    if (!notify) return;
    const ClassID change = GetClass();
    const PMIID protocol = PMIID(Parameter::kDefaultIID);
    ICommand* changedBy = this;
#if ZZ_HOST_CS3
    notify->NotifyDocumentObservers(items->GetDataBase(), change, protocol, changedBy, nil);
#else
    notify->NotifyDocumentObservers(items->GetDataBase(), change, protocol, changedBy);
#endif
  }

  // A new translatable string; the host owns it and names the undo step.
  PMString* CreateName() override { return new PMString(Derived::kUndoNameKey); }

  // Most commands can apply to any list; see the class comment.
  bool16 CanApply() const { return kTrue; }

  // The command's own parameter interface, or nil.
  InterfacePtr<Parameter> QueryParameter() const {
    return InterfacePtr<Parameter>(this, PMIID(Parameter::kDefaultIID));
  }

  // Runs `set(item, parameter)` for every listed item that carries the
  // parameter interface, in list order. Nothing without a parameter.
  template <class Set>
  void ApplyToItems(Set&& set) const {
    InterfacePtr<Parameter> parameter = QueryParameter();
    const UIDList* items = GetItemList();
    if (!parameter || !items) return;
    for (int32 i = 0; i < items->Length(); ++i) {
      InterfacePtr<Parameter> item(items->GetRef(i), PMIID(Parameter::kDefaultIID));
      if (item) set(*item, *parameter);
    }
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

#if !ZZ_HOST_CS3
  K2Vector<Value> fOldValues;
#endif
};
