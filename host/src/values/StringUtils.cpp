#include "StringUtils.h"

void StringUtils::ReplaceStringParameters(PMString& text, const PMString& p1, const PMString& p2, const PMString& p3,
                                          const PMString& p4, const PMString& p5, const PMString& p6,
                                          const PMString& p7) {
  const PMString* params[7] = {&p1, &p2, &p3, &p4, &p5, &p6, &p7};
  const std::string& in = text.GetPlatformString();
  if (in.find('^') == std::string::npos) return;
  // '^' and the digits are ASCII, so a byte scan never splits a character.
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '^' && i + 1 < in.size() && in[i + 1] >= '1' && in[i + 1] <= '7') {
      out += params[in[i + 1] - '1']->GetPlatformString();
      ++i;
    } else {
      out.push_back(in[i]);
    }
  }
  text.SetString(out);
}

void StringUtils::ReplaceStringParameters(PMString* text, const PMString& p1, const PMString& p2, const PMString& p3,
                                          const PMString& p4, const PMString& p5, const PMString& p6,
                                          const PMString& p7) {
  if (text) ReplaceStringParameters(*text, p1, p2, p3, p4, p5, p6, p7);
}
