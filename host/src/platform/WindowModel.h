// The window manager of this headless host: the application's open windows in
// front-to-back order, the nested application-modal states (each for a window,
// or for the application without one), and which process is in front.
//
// Window references are handles made from increasing numbers, never reused and
// never addresses, so a stale or made-up reference is a clean error. One
// process-wide instance serves the free functions; all methods are thread-safe.
#pragma once

#include <sys/types.h>

#include <mutex>
#include <string>
#include <vector>

#include "OSServices.h"

class WindowModel {
 public:
  static WindowModel& Instance();

  WindowModel();
  ~WindowModel();
  WindowModel(const WindowModel&) = delete;
  WindowModel& operator=(const WindowModel&) = delete;

  // Windows. A new or selected window goes to the front; closing one ends every
  // modal state begun for it, so the application is never left held by a window
  // that no longer exists.
  WindowRef Create(const std::string& title);
  OSStatus Select(WindowRef window);
  OSStatus Close(WindowRef window);
  WindowRef Front() const;
  bool IsOpen(WindowRef window) const;
  std::string Title(WindowRef window) const;  // "" for a window that is not open
  size_t WindowCount() const;

  // Modal states, newest last.
  OSStatus BeginModal(WindowRef window);
  OSStatus EndModal(WindowRef window);
  bool IsModal(WindowRef* newest) const;
  size_t ModalDepth() const;

  // The front process: 0 until one is brought forward (this process is in front then).
  void SetFrontPid(pid_t pid);
  pid_t FrontPid() const;

 private:
  struct Window {
    uintptr_t id;
    std::string title;
  };

  bool IsOpenLocked(WindowRef window) const;

  mutable std::mutex fMutex;
  uintptr_t fNextID = 1;
  std::vector<Window> fWindows;   // front first
  std::vector<WindowRef> fModal;  // newest last; nil for the application itself
  pid_t fFrontPid = 0;
};
