#include "ZendrelEventIDCodeTranslator.h"

#include "ZendrelEvents.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

namespace {

// The vocabulary in ID order: the position of a word is its event ID.
struct EventWord {
  ZendrelEventID id;
  const char* word;
};
constexpr EventWord kEventWords[] = {
    {kEventNoop, "noop"},
    {kEventRun, "run"},
    {kEventModified, "modified"},
    {kEventSubjectModified, "subjectModified"},
    {kEventMouse, "mouse"},
    {kEventIdle, "idle"},
    {kEventSelected, "selected"},
    {kEventSubjectSelected, "subjectSelected"},
    {kEventDeselected, "deselected"},
    {kEventSubjectDeselected, "subjectDeselected"},
    {kEventCreated, "created"},
    {kEventSubjectCreated, "subjectCreated"},
    {kEventDelete, "delete"},
    {kEventSubjectDelete, "subjectDelete"},
    {kEventDocLoaded, "docLoaded"},
    {kEventDocSave, "docSave"},
    {kEventScriptTagChanged, "scriptTagChanged"},
    {kEventSubjectScriptTagChanged, "subjectScriptTagChanged"},
    {kEventDocClose, "docClose"},
    {kEventFileChanged, "fileChanged"},
    {kEventSubjectFileChanged, "subjectFileChanged"},
    {kEventDocSelected, "docSelected"},
    {kEventDocDeselected, "docDeselected"},
    {kEventDocSaved, "docSaved"},
    {kEventDocPrint, "docPrint"},
    {kEventDocPrintConfigure, "docPrintConfigure"},
    {kEventDocPrintConfigured, "docPrintConfigured"},
    {kEventDocPrinted, "docPrinted"},
    {kEventLoadContextMenu, "loadContextMenu"},
    {kEventSubjectLoadContextMenu, "subjectLoadContextMenu"},
};

constexpr bool WordsInIDOrder() {
  for (int32 i = 0; i < int32(sizeof(kEventWords) / sizeof(kEventWords[0])); ++i)
    if (kEventWords[i].id != i) return false;
  return true;
}
static_assert(sizeof(kEventWords) / sizeof(kEventWords[0]) == kEventCount, "one word for every event ID");
static_assert(WordsInIDOrder(), "each word stands at the position of its event ID");

}  // namespace

ZendrelEventIDCodeTranslator::ZendrelEventIDCodeTranslator(IPMUnknown* boss)
    : CPMUnknown<IZendrelEventIDCodeTranslator>(boss) {
  fEventCodes.reserve(kEventCount);
  for (const EventWord& w : kEventWords) fEventCodes.push_back(WideString(w.word));
}

int32 ZendrelEventIDCodeTranslator::TranslateEventCodeToID(const WideString& eventCode) {
  // The words are distinct, so the first match is the only one; the list is
  // short enough that a linear search beats any index.
  const int32 count = int32(fEventCodes.size());
  for (int32 id = 0; id < count; ++id) {
    if (fEventCodes[id] == eventCode) return id;
  }
  return -1;
}

const WideString& ZendrelEventIDCodeTranslator::TranslateEventIDToCode(int32 eventID) {
  if (eventID < 0 || eventID >= int32(fEventCodes.size())) return ZendrelHelper::GetEmptyWideString();
  return fEventCodes[eventID];
}

ZENDREL_REGISTER_FACTORY(ZendrelEventIDCodeTranslator, kZendrelEventIDCodeTranslatorImpl, kPlain);
