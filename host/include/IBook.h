// IBook: a book being printed: a named, ordered set of documents. The host
// makes one for each book print job; it lives while the job's stages run.
#pragma once

#include "PMString.h"
#include "ZZTypes.h"

class IBook {
 public:
  virtual ~IBook() = default;
  virtual const PMString& GetBookName() const = 0;
  virtual int32 GetDocumentCount() const = 0;
};
