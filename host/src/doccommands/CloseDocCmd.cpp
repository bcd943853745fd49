/*
 * Closes a document once it is found open and idle.
 */
#include "doccommands/CloseDocCmd.h"

void CloseDocCmd::Do() {
  IDocument* doc = ItemDocument();
  if (!doc) return Fail("cannot close: the document is not open");
  if (RefuseWhileInUse(doc, "close")) return;
  CloseNow(doc);
}
