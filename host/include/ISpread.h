// ISpread (0x502): a spread's pages, and the page items that lie on one of
// them. An item lies on page k when its page (IPageOfObject) is page k;
// only the spread's top-level items are listed, a group standing for the
// items inside it.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "UIDList.h"

class ISpread : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x502 };

  virtual int32 GetNumPages() const = 0;
  virtual UID GetNthPageUID(int32 index) const = 0;  // kInvalidUID out of range
  virtual int32 GetPageIndex(UID page) const = 0;    // -1 when not a page of the spread
  // Appends the items on page `pageIndex` to `items` (bound to the spread's
  // database). `includePage` adds the page itself first; `includePasteboard`
  // adds the items that lie on no page. Nothing for a page out of range.
  virtual void GetItemsOnPage(int32 pageIndex, UIDList* items, bool16 includePage = kFalse,
                              bool16 includePasteboard = kFalse) const = 0;

  // For the host's layout setup, which calls PreDirty first.
  virtual void AddPage(UID page) = 0;
};
