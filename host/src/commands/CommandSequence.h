// CommandSequence: the host's ICommandSequence, a standalone reference-counted
// object (not a boss). The command processor keeps one reference while the
// sequence is open; the caller of BeginCommandSequence owns the other.
#pragma once

#include "ICommandSequence.h"
#include "PMString.h"

class CommandSequence final : public ICommandSequence {
 public:
  CommandSequence() = default;

  IPMUnknown* QueryInterface(PMIID iid) const override;
  void AddRef() const override { ++fRefCount; }
  void Release() const override;

  void SetName(const PMString& name) override { fName = name; }
  const PMString& GetName() const override { return fName; }
  void SetUndoability(ICommand::Undoability u) override { fUndoability = u; }
  ICommand::Undoability GetUndoability() const override { return fUndoability; }
  bool16 IsOpen() const override { return fOpen; }
  void Close() { fOpen = kFalse; }

 private:
  ~CommandSequence() override = default;
  mutable int32 fRefCount = 1;
  PMString fName;
  ICommand::Undoability fUndoability = ICommand::kRegularUndo;
  bool16 fOpen = kTrue;
};
