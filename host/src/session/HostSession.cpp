#include "HostSession.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <utility>
#include "CreateObject.h"
#include "DocumentManager.h"
#include "HostIDs.h"
#include "ISession.h"
#include "StartupShutdownServices.h"
#include "database/DataBase.h"
#include "database/DataBaseFile.h"
#include "objects/ClassRegistry.h"
#include "objects/HostContribution.h"
#include "objects/PlugInManager.h"

namespace {

// Owned; deleted by Shutdown or, for an embedder that never called it, by
// StopAtExit. Not a static object: its destructor would run in whatever
// order the linker chose, after statics the teardown still needs.
HostSession* gHost = nullptr;
// The host's own definition: filled from every area's contribution at start.
PlugInDefinition gHostDefinition;
constexpr PluginID kHostPluginID = PluginID(1);

// True for whatever stat can reach, a directory included. An empty path counts as no file, so a
// host without a workspace file gets a new workspace.
bool FileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

}  // namespace

HostSession* HostSession::Get() { return gHost; }

// After Shutdown or a failed Start this is the second TearDown: the members are null by then and
// are skipped.
HostSession::~HostSession() { TearDown(); }

bool HostSession::Start(const ZZHostOptions& options, std::string* error) {
  if (gHost) {
    if (error) *error = "the host is already running";
    return false;
  }
  const std::string own = ZZ_HOST_CS3 ? "CS3" : "CS2";
  std::string wanted = options.hostVersionName;
  for (char& c : wanted) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (!wanted.empty() && wanted != "CS2" && wanted != "CS3") {
    if (error) *error = "unknown host version '" + options.hostVersionName + "' (use CS2 or CS3)";
    return false;
  }
  if (!wanted.empty() && wanted != own) {
    if (error) *error = "this host is " + own + ", not " + wanted;
    return false;
  }
  gHost = new HostSession();
  gHost->fOptions = options;
  std::string why;
  if (!gHost->Build(&why)) {
    gHost->TearDown();  // whatever was made, while the host can still be found
    delete std::exchange(gHost, nullptr);
    if (error) *error = why;
    return false;
  }
  gHost->fServices = std::make_unique<StartupShutdownServices>();
  gHost->fServices->Start();
  // A handler registered now runs at exit before the destructors of every
  // static made so far: the registries, the plug-ins' statics and those of
  // the modules just loaded. Registered at each start, because a later start
  // may load modules whose statics are younger than an earlier handler.
  std::atexit(&HostSession::StopAtExit);
  return true;
}

void HostSession::StopAtExit() {
  if (!gHost) return;
  // The same teardown as Shutdown, without saving the workspace: an embedder
  // that never asked for a save does not get one on the way out.
  gHost->TearDown();  // while the host can still be found
  delete std::exchange(gHost, nullptr);
}

bool HostSession::Build(std::string* error) {
  // The assignment empties the lists of an earlier run. Contributions push onto them, so without
  // it a second Start would hold each factory twice.
  gHostDefinition = PlugInDefinition{kHostPluginID, "ZiZizodoHost", "1.0", {}, {}, {}, {}, {}, {}};
  HostContribution::CollectAll(gHostDefinition);
  if (!PlugInManager::Get().RegisterHost(&gHostDefinition, error)) return false;
  for (const PlugInDefinition* def : fOptions.linkedPlugIns)
    if (!PlugInManager::Get().RegisterLinked(def, error)) return false;
  for (const std::string& path : fOptions.plugInPaths)
    if (!PlugInManager::Get().LoadModule(path, error)) return false;

  fSession = CreateObject2<ISession>(kSessionBoss);
  fApplication = CreateObject(kApplicationBoss);
  fUtils = CreateObject(kUtilsBoss);
  fDocuments = std::make_unique<DocumentManager>();
  if (!fSession || !fApplication || !fUtils) {
    if (error) *error = "the host's session classes are missing";
    return false;
  }
  const std::string& wsFile = fOptions.workspaceFile;
  // An existing file that cannot be loaded, or whose root is of another class, stops the start.
  // Falling back to a new workspace would let the next save write over it.
  if (FileExists(wsFile)) {
    std::string why;
    fWorkspace = DataBaseFile::Open(IDFile(wsFile), &why);
    if (!fWorkspace) {
      if (error) *error = "cannot load the workspace: " + why;
      return false;
    }
    if (fWorkspace->GetClass(fWorkspace->GetRootUID()) != kWorkspaceBoss) {
      fWorkspace.reset();
      if (error) *error = "cannot load the workspace: " + wsFile + " is not a workspace file";
      return false;
    }
  } else {
    fWorkspace = DataBase::CreateNew(kWorkspaceBoss, error);
    if (!fWorkspace) return false;
    if (!wsFile.empty()) fWorkspace->SetSysFile(IDFile(wsFile));
  }
  return true;
}

// A failed save leaves the modified mark and the database's file as they were.
bool HostSession::SaveWorkspace(std::string* error) {
  if (!fWorkspace || fOptions.workspaceFile.empty()) return true;
  if (!DataBaseFile::Save(*fWorkspace, IDFile(fOptions.workspaceFile), error)) return false;
  fWorkspace->SetSysFile(IDFile(fOptions.workspaceFile));
  fWorkspace->SetModified(kFalse);
  return true;
}

void HostSession::TearDown() {
  // The plug-ins' shut-down work first, while everything it may touch is there.
  if (fServices) fServices->Stop();
  // Documents first (their objects may refer to the session), then the
  // session's own objects, and the plug-ins last, once nothing of theirs lives.
  if (fDocuments) fDocuments->CloseAll();
  // The member is null before Release runs, so code reached from the object's destruction finds no
  // utilities boss instead of a dying one.
  if (fUtils) std::exchange(fUtils, nullptr)->Release();
  // Needs the database's address, so it comes before the reset.
  DocumentManager::ForgetUndoHistoryOf(fWorkspace.get());
  fWorkspace.reset();
  if (fApplication) std::exchange(fApplication, nullptr)->Release();
  if (fSession) std::exchange(fSession, nullptr)->Release();
  // Kept until now because GetDocuments dereferences it and the objects released above may still
  // ask for it.
  fDocuments.reset();
  fServices.reset();
  PlugInManager::Get().UnloadAll();
}

bool HostSession::Shutdown(std::string* error) {
  if (!gHost) return true;
  // Shut-down services run before the workspace is saved, so what they
  // leave in it is kept.
  if (gHost->fServices) gHost->fServices->Stop();
  bool ok = gHost->SaveWorkspace(error);
  gHost->TearDown();
  delete std::exchange(gHost, nullptr);
  return ok;
}
