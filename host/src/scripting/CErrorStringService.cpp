/*
 * Looks up an error's message in the string table fTableID of one plug-in and its description in
 * the table numbered one higher.
 */
#include "CErrorStringService.h"

#include <string>

#include "StringTables.h"

bool16 CErrorStringService::HasUserErrorString(ErrorCode code) {
  std::string text;
  // The text is dropped; only whether the lookup succeeds matters here.
  return StringTables::GetErrorString(fPluginID, fTableID, code, text);
}

PMString CErrorStringService::GetUserErrorString(ErrorCode code) {
  std::string text;
  // A missing entry gives an empty string, not an error.
  if (!StringTables::GetErrorString(fPluginID, fTableID, code, text)) return PMString();
  PMString out(text);
  out.SetTranslated();
  return out;
}

bool16 CErrorStringService::HasUserErrorDescription(ErrorCode code) {
  std::string text;
  return StringTables::GetErrorString(fPluginID, fTableID + 1, code, text);
}

PMString CErrorStringService::GetUserErrorDescription(ErrorCode code) {
  std::string text;
  if (!StringTables::GetErrorString(fPluginID, fTableID + 1, code, text)) return PMString();
  PMString out(text);
  out.SetTranslated();
  return out;
}
