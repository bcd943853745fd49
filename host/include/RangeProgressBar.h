// RangeProgressBar: a progress bar over a range of positions, open from its
// construction to its deletion. When the host's standard error is a terminal
// the bar is drawn there (one line, redrawn in place, ended when the bar
// closes); otherwise it stays quiet. The owner deletes it; main thread only.
#pragma once

#include "PMString.h"
#include "ZZTypes.h"

class RangeProgressBar {
 public:
  // `title` heads the bar; positions run from `min` to `max` (swapped when
  // given the wrong way round). `showAtOnce` draws the bar now rather than at
  // its first move; `cancellable` lets the user ask to stop it (see
  // WasCancelled). `controlData` and `parent` are not used by this host.
  RangeProgressBar(const PMString& title, int32 min, int32 max, bool8 showAtOnce = kTrue, bool8 cancellable = kFalse,
                   void* controlData = nil, int32 parent = 0);
  ~RangeProgressBar();
  RangeProgressBar(const RangeProgressBar&) = delete;
  RangeProgressBar& operator=(const RangeProgressBar&) = delete;

  // Moves the bar; positions outside the range are held at its ends.
  void SetPosition(int32 position);
  // The line under the title; `redraw` draws it at once.
  void SetTaskText(const PMString& text, bool16 redraw = kTrue);
  // Whether the user asked to stop (only a cancellable bar can be asked);
  // `reset` forgets the request once it is read.
  bool16 WasCancelled(bool16 reset = kFalse);
  // The user's request to stop, as the host's input delivers it.
  void Cancel();

  const PMString& GetTitle() const { return fTitle; }
  const PMString& GetTaskText() const { return fTaskText; }
  int32 GetMin() const { return fMin; }
  int32 GetMax() const { return fMax; }
  int32 GetPosition() const { return fPosition; }
  bool16 IsCancellable() const { return fCancellable ? kTrue : kFalse; }

  // How many bars are open now, over the whole process.
  static int32 CountOpen();

 private:
  void Draw();

  PMString fTitle;
  PMString fTaskText;
  int32 fMin;
  int32 fMax;
  int32 fPosition;
  bool fCancellable;
  bool fCancelled = false;
  bool fDrawn = false;
  bool fToTerminal;
};
