// PrintListing: the output of a print job as text. It lists the job, each
// printed document with its pages in order, and on each page the items that
// lie on it (a group with the items inside it), with their kind, UID, label
// and bounds. Plain functions on the host's thread.
#pragma once

#include <string>
#include <vector>

#include "UIDRef.h"

class IDocument;
class PMString;

class PrintListing {
 public:
  // One printed page: the document's root, the spread, the page and its
  // index on the spread.
  struct Page {
    UIDRef document;
    UID spread = kInvalidUID;
    UID page = kInvalidUID;
    int32 indexOnSpread = 0;
  };

  // The pages of a document, spread by spread.
  static std::vector<Page> PagesOf(IDocument* doc);

  static std::string Text(const PMString& jobName, bool book, const std::vector<IDocument*>& documents,
                          const std::vector<Page>& pages);
};
