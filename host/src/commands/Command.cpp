#include "Command.h"

#include "PMString.h"
#include "objects/Boss.h"

Command::Command(IPMUnknown* boss) : CPMUnknown<ICommand>(boss) {}

Command::~Command() = default;

bool16 Command::LowMemIsOK() const { return kFalse; }

#if !ZZ_HOST_CS3
// Commands whose changes go through PreDirty are undone by the host's images;
// those that keep their own old values override these.
void Command::Undo() {}
void Command::Redo() {}
#endif

void Command::DoNotify() {}

PMString* Command::CreateName() { return nil; }

void Command::PreNotify() {}

IDataBase* Command::GetDataBase() const {
  if (fItemList.GetDataBase()) return fItemList.GetDataBase();
  return fTarget.GetDataBase();
}

ClassID Command::GetClass() const {
  Boss* boss = Boss::From(GetOwner());
  return boss ? boss->GetClassID() : kInvalidClass;
}
