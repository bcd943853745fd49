#include "ZZHost.h"

#include "HostSession.h"
#include "HostTrace.h"
#include "IDFile.h"
#include "objects/PlugInManager.h"
#include "scripting/JavaScriptManager.h"
#include "session/DocumentManager.h"

bool ZZHost::Start(const ZZHostOptions& options, std::string* error) {
  // On before the start, so that what the plug-ins' start-up does is traced.
  HostTrace::SetOn(options.trace);
  const bool started = HostSession::Start(options, error);
  if (!started) HostTrace::SetOn(false);
  return started;
}

bool ZZHost::Shutdown(std::string* error) {
  HostTrace::SetOn(false);
  return HostSession::Shutdown(error);
}

bool ZZHost::IsRunning() { return HostSession::Get() != nullptr; }

// Without a host this answers one shared default object; a running host's reference ends with
// Shutdown.
const ZZHostOptions& ZZHost::GetOptions() {
  static const ZZHostOptions none;
  HostSession* host = HostSession::Get();
  return host ? host->GetOptions() : none;
}

std::vector<ZZLoadedPlugIn> ZZHost::GetLoadedPlugIns() {
  std::vector<ZZLoadedPlugIn> out;
  if (!IsRunning()) return out;
  for (const PlugInManager::Loaded& p : PlugInManager::Get().GetLoaded())
    out.push_back(ZZLoadedPlugIn{p.id, p.name, p.file.GetPath(), p.def});
  return out;
}

ErrorCode ZZHost::RunScript(const std::string& name, const std::string& text, bool showErrors, bool useDebugger,
                            ScriptData* result, std::string* errorText) {
  JavaScriptManager* js = JavaScriptManager::Get();
  if (!js) {
    if (errorText) *errorText = "the host has no JavaScript engine";
    return kFailure;
  }
  return js->RunText(name, text, showErrors, useDebugger, result, errorText);
}

bool ZZHost::ListenForDebugger(uint16 port, std::string* error) {
  JavaScriptManager* js = JavaScriptManager::Get();
  if (!js) {
    if (error) *error = "the host has no JavaScript engine";
    return false;
  }
  return js->GetEngine().ListenForDebugger(port, error);
}

bool ZZHost::WaitForDebugger(std::chrono::milliseconds wait) {
  JavaScriptManager* js = JavaScriptManager::Get();
  return js && js->GetEngine().WaitForDebugger(wait);
}

IDocument* ZZHost::OpenDocumentAsIs(const IDFile& file, std::string* error) {
  DocumentManager* docs = DocumentManager::Get();
  if (!docs) {
    if (error) *error = "the host cannot open documents";
    return nil;
  }
  return docs->OpenDocument(file, error);
}

void ZZHost::CloseDocumentAsIs(IDocument* doc) {
  if (DocumentManager* docs = DocumentManager::Get(); docs && doc) docs->CloseDocument(doc);
}
