// The script provider of printing, with its class and scripting
// declarations: `doc.print(outputFile)` prints one document and
// `app.printBook(documents, outputFile)` prints several as one book job.
// Both answer true when the job printed and false when a print-setup stage
// stopped it; an output that cannot be written is a script error.
#include <string>

#include "CScriptProvider.h"
#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IScript.h"
#include "IScriptEventData.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "ScriptData.h"
#include "ScriptingDeclarations.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"
#include "printing/PrintIDs.h"
#include "printing/PrintJob.h"

namespace {

IDocument* OpenDocumentOf(IDataBase* db) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  InterfacePtr<IDocumentList> list(app ? app->QueryDocumentList() : nil);
  if (!list || !db) return nil;
  const int32 at = list->FindDoc(db);
  return at >= 0 ? list->GetNthDoc(at) : nil;
}

// A document object, or nil when the value is none or its document is closed.
IDocument* DocumentValue(const ScriptData& value) {
  InterfacePtr<IPMUnknown> object(value.QueryObject());
  IDataBase* db = ::GetDataBase(object.get());
  if (!db || ::GetUID(object.get()) != db->GetRootUID()) return nil;
  return OpenDocumentOf(db);
}

bool OutputValue(IScriptEventData* data, IDFile& out) {
  ScriptData value;
  PMString path;
  if (data->GetValue(kOutputFileParameterScriptID, value) != kSuccess || value.GetPMString(path) != kSuccess ||
      path.IsEmpty())
    return false;
  out = IDFile(path.GetUTF8String());
  return true;
}

class PrintScriptProvider : public CScriptProvider {
 public:
  explicit PrintScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}

  ErrorCode HandleEvent(ScriptID id, IScriptEventData* data, IScript* target) override {
    if (id != kPrintMethodScriptID && id != kPrintBookMethodScriptID)
      return CScriptProvider::HandleEvent(id, data, target);
    if (!data) return kFailure;
    IDFile output;
    if (!OutputValue(data, output)) return Fail(data, "print needs an output file (a path)", kInvalidParameterError);
    std::string error;
    PrintJob::Outcome outcome;
    if (id == kPrintMethodScriptID) {
      IDocument* doc = OpenDocumentOf(::GetDataBase(target));
      if (!doc) return kScriptObjectInvalidError;
      outcome = PrintJob::PrintPublication(doc, output, &error);
    } else {
      K2Vector<IDocument*> documents;
      if (!DocumentsValue(data, documents))
        return Fail(data, "printBook takes a list of open documents", kInvalidParameterError);
      PMString name("Book");
      name.SetTranslatable(kFalse);
      outcome = PrintJob::PrintBook(documents, name, output, &error);
    }
    if (outcome == PrintJob::Outcome::kFailed) return Fail(data, error.empty() ? "printing failed" : error, kFailure);
    data->ReturnResult(ScriptData(outcome == PrintJob::Outcome::kPrinted));
    return kSuccess;
  }

 private:
  static ErrorCode Fail(IScriptEventData* data, const std::string& text, ErrorCode code) {
    data->SetErrorString(PMString(text));
    return code;
  }

  static bool DocumentsValue(IScriptEventData* data, K2Vector<IDocument*>& out) {
    ScriptData value;
    if (data->GetValue(kDocumentsParameterScriptID, value) != kSuccess) return false;
    std::vector<ScriptData> values;
    ScriptListData list;
    ScriptObjectList objects;
    if (value.GetList(list) == kSuccess) {
      for (const ScriptData& v : list) values.push_back(v);
    } else if (value.GetObjectList(objects) == kSuccess) {
      for (const auto& o : objects) values.push_back(ScriptData(o.get()));
    } else {
      return false;
    }
    for (const ScriptData& v : values) {
      IDocument* doc = DocumentValue(v);
      if (!doc) return false;
      out.push_back(doc);
    }
    return !out.empty();
  }
};

void Fill(PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<PrintScriptProvider>(kPrintScriptProviderImpl, "PrintScriptProvider"));
  def.bosses.push_back(BossDefinition{kPrintScriptProviderBoss,
                                      "kPrintScriptProviderBoss",
                                      kInvalidClass,
                                      {{IID_ISCRIPTPROVIDER, kPrintScriptProviderImpl}}});
  using T = ScriptValueType;
  ScriptDeclarationSet set;
  set.methods.push_back(ScriptMethodDeclaration{"print",
                                                kPrintMethodScriptID,
                                                {{"outputFile", kOutputFileParameterScriptID, T::kString, kTrue}},
                                                T::kBoolean,
                                                kPrintScriptProviderBoss,
                                                {kDocumentObjectScriptType}});
  set.methods.push_back(ScriptMethodDeclaration{"printBook",
                                                kPrintBookMethodScriptID,
                                                {{"documents", kDocumentsParameterScriptID, T::kAny, kTrue},
                                                 {"outputFile", kOutputFileParameterScriptID, T::kString, kTrue}},
                                                T::kBoolean,
                                                kPrintScriptProviderBoss,
                                                {kApplicationObjectScriptType}});
  def.scripting.push_back(set);
}

HostContribution gContribution(&Fill);

}  // namespace
