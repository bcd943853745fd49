// ICommandSequence: a group of commands that forms one undo step. Made by
// CmdUtils::BeginCommandSequence (the caller owns the reference it answers)
// and closed by CmdUtils::EndCommandSequence, which takes that reference
// back. Sequences nest: an inner sequence belongs to the step of the
// outermost one, whose name and undoability decide the step.
#pragma once

#include "ICommand.h"

class PMString;

constexpr PMIID IID_ICOMMANDSEQUENCE = PMIID(0x1B01);

class ICommandSequence : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1B01 };

  // The undo step's name: a translatable key; empty: the step takes the name
  // of its first regular command.
  virtual void SetName(const PMString& name) = 0;
  virtual const PMString& GetName() const = 0;
  virtual void SetUndoability(ICommand::Undoability undoability) = 0;
  virtual ICommand::Undoability GetUndoability() const = 0;
  // Still open (not ended or aborted).
  virtual bool16 IsOpen() const = 0;
};
