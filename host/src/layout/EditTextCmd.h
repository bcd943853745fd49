// EditTextCmd (class kEditTextCmdBoss): replaces a range of the text of the
// text frame in its item list (one frame) by new text. Broadcasts
// kTextChangedMsg on the text protocol (IID_ITEXT_DOCUMENT), on the text
// container's own subject and on the document's subject with the text
// container's subject as the subject the change comes from, in every state.
#pragma once

#include "WideString.h"
#include "layout/LayoutCommand.h"

class EditTextCmd : public LayoutCommand {
 public:
  explicit EditTextCmd(IPMUnknown* boss) : LayoutCommand(boss, "Typing") {}
  // Units [start, start + length) become `text`; length < 0: to the end.
  void SetEdit(int32 start, int32 length, const WideString& text) {
    fStart = start;
    fLength = length;
    fText = text;
  }

 protected:
  void Do() override;
  void DoNotify() override;

 private:
  int32 fStart = 0;
  int32 fLength = -1;
  WideString fText;
};
