// FrontDocument: the front document of the session (the active context's)
// and the notice that it changed: kFrontDocumentChangedMsg on protocol
// IID_IFRONTDOCUMENT of the document list's subject. The notice always
// carries a non-null changed-by (the command, or the new front document when
// no command caused the change); receivers read the new front document from
// the active context.
#pragma once

class IDocument;

class FrontDocument {
 public:
  static IDocument* Get();
  // Makes `doc` the front document and sends the notice when it changed.
  static void Set(IDocument* doc, void* changedBy);
  // Sends the notice (the caller has changed the front document already).
  static void Notify(void* changedBy);
};
