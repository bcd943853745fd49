/*
 * Turns a plain function call into one processed document command. The public entry points differ
 * in the command class and in which of document, file and flag they hand to Run. Run creates the
 * command, fills the parameter interfaces its boss carries, processes it, and translates the
 * outcome into a code, a document and a text.
 */
#include "doccommands/DocCommands.h"

#include "CmdUtils.h"
#include "ErrorUtils.h"
#include "IBoolData.h"
#include "ICommandFileData.h"
#include "ICommandProcessor.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IUIFlagData.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "commands/CommandProcessor.h"
#include "doccommands/DocCommand.h"

namespace {

ErrorCode Run(ClassID cls, IDocument* doc, const IDFile* file, IDocument** out, std::string* error, int16 flag = 0) {
  if (out) *out = nil;
  if (error) error->clear();
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
  auto* dc = dynamic_cast<DocCommand*>(static_cast<Command*>(cmd.get()));
  // Also reached when the class made a command that is not a DocCommand, since GetDocument and
  // GetErrorText are needed below.
  if (!dc) {
    if (error) *error = "no host is running";
    return kFailure;
  }
  if (doc) {
    IDataBase* db = doc->GetDocumentDataBase();
    // A document travels as the root UID of its database, which is what ItemDocument reads back
    // from the item list.
    cmd->SetItemList(UIDList(db, db ? db->GetRootUID() : kInvalidUID));
  }
  if (file)
    if (InterfacePtr<ICommandFileData> f(cmd, IID_ICOMMANDFILEDATA); f) f->Set(*file);
  // Parameters are set only where the boss has the interface, so one Run serves commands with
  // different parameter sets.
  if (InterfacePtr<IUIFlagData> ui(cmd, IID_IUIFLAGDATA); ui) ui->Set(K2::kSuppressUI);
  if (InterfacePtr<IBoolData> b(cmd, IID_IBOOLDATA); b) b->Set(flag);
  // Kept so that an error already pending before this call is not wiped by the reset below.
  const ErrorCode before = ErrorUtils::PMGetGlobalErrorCode();
  const ErrorCode err = CmdUtils::ProcessCommand(cmd);
  // Run inside another command (a script that an event of that command runs),
  // the failure is this call's answer alone: left in the global error code, it
  // would fail the enclosing command too.
  CommandProcessor* processor = CommandProcessor::Current();
  if (err != kSuccess && before == kSuccess && processor && processor->GetProcessingDepth() > 0)
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  if (err == kSuccess && out) *out = dc->GetDocument();
  if (err != kSuccess && error) {
    *error = err == kCommandHeldError ? std::string() : dc->GetErrorText();
    if (error->empty() && err != kCommandHeldError) *error = "the command failed";
  }
  return err;
}

}  // namespace

ErrorCode DocCommands::New(IDocument** made, std::string* error) { return Run(kNewDocCmdBoss, nil, nil, made, error); }
ErrorCode DocCommands::Open(const IDFile& file, IDocument** opened, std::string* error) {
  return Run(kOpenDocCmdBoss, nil, &file, opened, error);
}
ErrorCode DocCommands::Save(IDocument* doc, std::string* error) { return Run(kSaveDocCmdBoss, doc, nil, nil, error); }
ErrorCode DocCommands::SaveAs(IDocument* doc, const IDFile& file, std::string* error) {
  return Run(kSaveAsDocCmdBoss, doc, &file, nil, error);
}
ErrorCode DocCommands::SaveACopy(IDocument* doc, const IDFile& file, std::string* error) {
  return Run(kSaveACopyDocCmdBoss, doc, &file, nil, error);
}
ErrorCode DocCommands::Close(IDocument* doc, std::string* error) { return Run(kCloseDocCmdBoss, doc, nil, nil, error); }
ErrorCode DocCommands::Revert(IDocument* doc, IDocument** reverted, std::string* error) {
  return Run(kRevertDocCmdBoss, doc, nil, reverted, error);
}
ErrorCode DocCommands::Quit(bool saveModified, std::string* error) {
  // No document is passed: the command walks the document list itself, and the flag carries the
  // save choice as 1 or 0.
  return Run(kQuitCmdBoss, nil, nil, nil, error, saveModified ? 1 : 0);
}
