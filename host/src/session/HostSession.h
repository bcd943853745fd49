// The running host's state: the session boss, the application, the workspace
// database, the utilities boss and the open documents. Made by ZZHost::Start
// and torn down by ZZHost::Shutdown, or at process exit when the embedder never
// called it; nil in between. Used on the host's thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZZHost.h"

class DataBase;
class IPMUnknown;
class ISession;
class DocumentManager;
class StartupShutdownServices;

class HostSession {
 public:
  // The running host, or nil.
  static HostSession* Get();

  static bool Start(const ZZHostOptions& options, std::string* error);
  static bool Shutdown(std::string* error);

  const ZZHostOptions& GetOptions() const { return fOptions; }
  ISession* GetSession() const { return fSession; }
  IPMUnknown* GetApplication() const { return fApplication; }
  IPMUnknown* GetUtilsBoss() const { return fUtils; }
  DataBase* GetWorkspaceDataBase() const { return fWorkspace.get(); }
  DocumentManager& GetDocuments() const { return *fDocuments; }

  // Saves the workspace to its file (nothing to do without a file).
  bool SaveWorkspace(std::string* error);

  ~HostSession();

 private:
  HostSession() = default;
  bool Build(std::string* error);
  static void StopAtExit();
  void TearDown();

  ZZHostOptions fOptions;
  ISession* fSession = nullptr;        // one reference, ours
  IPMUnknown* fApplication = nullptr;  // one reference, ours
  IPMUnknown* fUtils = nullptr;        // one reference, ours
  std::unique_ptr<DataBase> fWorkspace;
  std::unique_ptr<DocumentManager> fDocuments;
  // The plug-ins' start-up and shut-down services, run once the session is up.
  std::unique_ptr<StartupShutdownServices> fServices;
};
