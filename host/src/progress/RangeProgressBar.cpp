/*
 * Shows progress as one line on stderr that is rewritten in place. Setting the position, and
 * setting the text when a redraw is asked for, go through Draw, which builds the whole line anew;
 * without a terminal the state is kept but nothing is printed. A process-wide count follows the
 * bars that are alive.
 */
#include "RangeProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
int32 gOpenBars = 0;
constexpr int32 kBarWidth = 30;
}  // namespace

// The ends may come in either order: 10 and 0 give the range 0 to 10. SetPosition relies on this,
// as std::clamp needs its lower bound first.
RangeProgressBar::RangeProgressBar(const PMString& title, int32 min, int32 max, bool8 showAtOnce, bool8 cancellable,
                                   void* /*controlData*/, int32 /*parent*/)
    : fTitle(title),
      fMin(std::min(min, max)),
      fMax(std::max(min, max)),
      fPosition(std::min(min, max)),
      fCancellable(cancellable != 0),
      fToTerminal(::isatty(STDERR_FILENO) == 1) {
  ++gOpenBars;
  if (showAtOnce) Draw();
}

RangeProgressBar::~RangeProgressBar() {
  --gOpenBars;
  // A drawn bar leaves the cursor on its line, so a newline keeps later output off it.
  if (fDrawn && fToTerminal) {
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }
}

void RangeProgressBar::SetPosition(int32 position) {
  fPosition = std::clamp(position, fMin, fMax);
  Draw();
}

void RangeProgressBar::SetTaskText(const PMString& text, bool16 redraw) {
  fTaskText = text;
  if (redraw) Draw();
}

bool16 RangeProgressBar::WasCancelled(bool16 reset) {
  // Read before the reset, so the caller still learns of the cancel it clears.
  const bool cancelled = fCancelled;
  if (reset) fCancelled = false;
  return cancelled ? kTrue : kFalse;
}

void RangeProgressBar::Cancel() {
  if (fCancellable) fCancelled = true;
}

int32 RangeProgressBar::CountOpen() { return gOpenBars; }

void RangeProgressBar::Draw() {
  if (!fToTerminal) return;
  fDrawn = true;
  // 64 bits: a range of the whole int32 span must not overflow.
  const int64 span = int64(fMax) - int64(fMin);
  const int64 done = int64(fPosition) - int64(fMin);
  // Both results round down: 50 of 200 gives 7 of 30 marks and 25%. An empty range counts as
  // complete, which also avoids dividing by zero.
  const int32 filled = span > 0 ? int32(done * kBarWidth / span) : kBarWidth;
  const int32 percent = span > 0 ? int32(done * 100 / span) : 100;
  std::string line = "\r" + fTitle.GetUTF8String() + " [";
  line.append(size_t(filled), '#');
  line.append(size_t(kBarWidth - filled), '.');
  line += "] " + std::to_string(percent) + "%";
  if (!fTaskText.IsEmpty()) line += " " + fTaskText.GetUTF8String();
  // Clears what a longer line before left at the end.
  line += "\x1b[K";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}
