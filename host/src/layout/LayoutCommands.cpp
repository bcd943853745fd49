/*
 * Wraps each kind of item command in a static call that checks the arguments, creates the command
 * by its boss class, fills it and processes it. Parameters particular to one command go through
 * its concrete class, reached with As, while items and target go through ICommand. The command's
 * own error code is handed back, and a new UID is read from the command only after it has been
 * processed successfully.
 */
#include "layout/LayoutCommands.h"

#include "CmdUtils.h"
#include "IDataBase.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "layout/DeleteItemsCmd.h"
#include "layout/EditTextCmd.h"
#include "layout/GroupItemsCmd.h"
#include "layout/MoveResizeItemsCmd.h"
#include "layout/NewPageItemCmd.h"
#include "layout/SetItemNameCmd.h"

namespace {

// A null command stays null through both casts, so the callers' single test of the result covers a
// failed creation as well as a command of another class. The static_cast relies on the command
// being built on Command.
template <class T>
T* As(const InterfacePtr<ICommand>& cmd) {
  return dynamic_cast<T*>(static_cast<Command*>(cmd.get()));
}

}  // namespace

ErrorCode LayoutCommands::CreateItem(IDataBase* db, ClassID itemClass, const ItemBounds& bounds, UID* made) {
  if (made) *made = kInvalidUID;
  if (!db) return kFailure;
  // Text frames have a command boss of their own, but both bosses must be implemented by a
  // NewPageItemCmd for the cast below to succeed.
  InterfacePtr<ICommand> cmd(
      CmdUtils::CreateCommand(itemClass == kTextFrameBoss ? kNewTextFrameCmdBoss : kNewPageItemCmdBoss));
  auto* c = As<NewPageItemCmd>(cmd);
  if (!c) return kFailure;
  c->SetItemClass(itemClass);
  c->SetBounds(bounds);
  cmd->SetTarget(UIDRef(db, db->GetRootUID()));
  const ErrorCode err = CmdUtils::ProcessCommand(cmd);
  // The output was set to kInvalidUID at the start, so after a failed or held command the caller
  // finds no item in it.
  if (err == kSuccess && made) *made = c->GetNewItem();
  return err;
}

ErrorCode LayoutCommands::Group(const UIDList& items, UID* group) {
  if (group) *group = kInvalidUID;
  if (items.IsEmpty() || !items.GetDataBase()) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kGroupItemsCmdBoss));
  auto* c = As<GroupItemsCmd>(cmd);
  if (!c) return kFailure;
  c->SetItemsToGroup(items);
  const ErrorCode err = CmdUtils::ProcessCommand(cmd);
  // The pointer c belongs to the command object, so it may be used here only because cmd still
  // holds that object.
  if (err == kSuccess && group) *group = c->GetNewGroup();
  return err;
}

ErrorCode LayoutCommands::Delete(const UIDList& items) {
  if (items.IsEmpty() || !items.GetDataBase()) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteItemsCmdBoss));
  // Deleting needs nothing beyond the item list, so the command is used through ICommand and no
  // cast is made.
  if (!cmd) return kFailure;
  cmd->SetItemList(items);
  return CmdUtils::ProcessCommand(cmd);
}

ErrorCode LayoutCommands::SetBounds(const UIDList& items, const K2Vector<ItemBounds>& bounds) {
  if (items.IsEmpty() || !items.GetDataBase()) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kMoveResizeItemsCmdBoss));
  auto* c = As<MoveResizeItemsCmd>(cmd);
  if (!c) return kFailure;
  c->SetNewBounds(bounds);
  cmd->SetItemList(items);
  return CmdUtils::ProcessCommand(cmd);
}

ErrorCode LayoutCommands::Move(const UIDList& items, PMReal dy, PMReal dx) {
  if (items.IsEmpty() || !items.GetDataBase()) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kMoveResizeItemsCmdBoss));
  auto* c = As<MoveResizeItemsCmd>(cmd);
  if (!c) return kFailure;
  // The vertical offset comes first, as in this method's parameters, whereas script code works in
  // [x, y].
  c->SetOffset(dy, dx);
  cmd->SetItemList(items);
  return CmdUtils::ProcessCommand(cmd);
}

ErrorCode LayoutCommands::SetName(const UIDList& items, const PMString& name) {
  if (items.IsEmpty() || !items.GetDataBase()) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetItemNameCmdBoss));
  auto* c = As<SetItemNameCmd>(cmd);
  if (!c) return kFailure;
  c->SetName(name);
  cmd->SetItemList(items);
  return CmdUtils::ProcessCommand(cmd);
}

ErrorCode LayoutCommands::EditText(const UIDRef& frame, int32 start, int32 length, const WideString& text) {
  if (!frame.GetDataBase()) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEditTextCmdBoss));
  auto* c = As<EditTextCmd>(cmd);
  if (!c) return kFailure;
  c->SetEdit(start, length, text);
  // The command takes the text frame itself as its only item, not the text container behind it.
  cmd->SetItemList(UIDList(frame));
  return CmdUtils::ProcessCommand(cmd);
}
