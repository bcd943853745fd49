#include "ZendrelEventIDCodeTranslator.h"

#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

namespace {

// The vocabulary in ID order. An item event that observers hear about has its
// "subject" partner right after it, so partner = event + 1.
constexpr const char* kEventWords[ZendrelEventIDCodeTranslator::kEventCount] = {
    "noop",                    // 0
    "run",                     // 1
    "modified",                // 2
    "subjectModified",         // 3
    "mouse",                   // 4
    "idle",                    // 5
    "selected",                // 6
    "subjectSelected",         // 7
    "deselected",              // 8
    "subjectDeselected",       // 9
    "created",                 // 10
    "subjectCreated",          // 11
    "delete",                  // 12
    "subjectDelete",           // 13
    "docLoaded",               // 14
    "docSave",                 // 15
    "scriptTagChanged",        // 16
    "subjectScriptTagChanged", // 17
    "docClose",                // 18
    "fileChanged",             // 19
    "subjectFileChanged",      // 20
    "docSelected",             // 21
    "docDeselected",           // 22
    "docSaved",                // 23
    "docPrint",                // 24
    "docPrintConfigure",       // 25
    "docPrintConfigured",      // 26
    "docPrinted",              // 27
    "loadContextMenu",         // 28
    "subjectLoadContextMenu",  // 29
};

}  // namespace

ZendrelEventIDCodeTranslator::ZendrelEventIDCodeTranslator(IPMUnknown* boss)
    : CPMUnknown<IZendrelEventIDCodeTranslator>(boss) {
  fEventCodes.reserve(kEventCount);
  for (const char* word : kEventWords) fEventCodes.push_back(WideString(word));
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
