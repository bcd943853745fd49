#include "platform/WindowModel.h"

#include <algorithm>

namespace {

// The handle is the number itself dressed as a pointer, so it must never be dereferenced.
uintptr_t IdOf(WindowRef window) { return reinterpret_cast<uintptr_t>(window); }
WindowRef RefOf(uintptr_t id) { return reinterpret_cast<WindowRef>(id); }

}  // namespace

WindowModel& WindowModel::Instance() {
  static WindowModel gModel;
  return gModel;
}

WindowModel::WindowModel() = default;
WindowModel::~WindowModel() = default;

WindowRef WindowModel::Create(const std::string& title) {
  std::lock_guard<std::mutex> lock(fMutex);
  // Numbers start at 1, so no window gets the null handle.
  const uintptr_t id = fNextID++;
  fWindows.insert(fWindows.begin(), Window{id, title});
  return RefOf(id);
}

OSStatus WindowModel::Select(WindowRef window) {
  std::lock_guard<std::mutex> lock(fMutex);
  const auto it = std::find_if(fWindows.begin(), fWindows.end(), [&](const Window& w) { return w.id == IdOf(window); });
  if (window == nil || it == fWindows.end()) return errInvalidWindowRef;
  std::rotate(fWindows.begin(), it, it + 1);
  return noErr;
}

OSStatus WindowModel::Close(WindowRef window) {
  std::lock_guard<std::mutex> lock(fMutex);
  const auto it = std::find_if(fWindows.begin(), fWindows.end(), [&](const Window& w) { return w.id == IdOf(window); });
  if (window == nil || it == fWindows.end()) return errInvalidWindowRef;
  fWindows.erase(it);
  fModal.erase(std::remove(fModal.begin(), fModal.end(), window), fModal.end());
  return noErr;
}

WindowRef WindowModel::Front() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return fWindows.empty() ? nil : RefOf(fWindows.front().id);
}

bool WindowModel::IsOpenLocked(WindowRef window) const {
  return window != nil &&
         std::any_of(fWindows.begin(), fWindows.end(), [&](const Window& w) { return w.id == IdOf(window); });
}

bool WindowModel::IsOpen(WindowRef window) const {
  std::lock_guard<std::mutex> lock(fMutex);
  return IsOpenLocked(window);
}

std::string WindowModel::Title(WindowRef window) const {
  std::lock_guard<std::mutex> lock(fMutex);
  for (const Window& w : fWindows) {
    if (w.id == IdOf(window)) return w.title;
  }
  return std::string();
}

size_t WindowModel::WindowCount() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return fWindows.size();
}

OSStatus WindowModel::BeginModal(WindowRef window) {
  std::lock_guard<std::mutex> lock(fMutex);
  // Null is let through because it stands for the application itself.
  if (window != nil && !IsOpenLocked(window)) return errInvalidWindowRef;
  fModal.push_back(window);
  return noErr;
}

OSStatus WindowModel::EndModal(WindowRef window) {
  std::lock_guard<std::mutex> lock(fMutex);
  // Searched from the newest end, and states begun later for other windows stay: ending A in A, B,
  // A leaves A, B.
  const auto newest = std::find(fModal.rbegin(), fModal.rend(), window);
  if (newest == fModal.rend()) return errWindowNotInModalState;
  // The base of a reverse iterator lies one past its element, so stepping on once before taking
  // the base gives the element itself.
  fModal.erase(std::next(newest).base());
  return noErr;
}

bool WindowModel::IsModal(WindowRef* newest) const {
  std::lock_guard<std::mutex> lock(fMutex);
  if (newest != nil) *newest = fModal.empty() ? nil : fModal.back();
  return !fModal.empty();
}

size_t WindowModel::ModalDepth() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return fModal.size();
}

// The pid is stored unchecked; SetFrontProcess tests it beforehand and GetFrontProcess when
// reading.
void WindowModel::SetFrontPid(pid_t pid) {
  std::lock_guard<std::mutex> lock(fMutex);
  fFrontPid = pid;
}

pid_t WindowModel::FrontPid() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return fFrontPid;
}
