// CAlert: the host's alerts. This host has no screen: an alert is printed
// on standard output as one line, "Error: TEXT" or "Alert: TEXT", where
// TEXT is the message's translation when it is a string key.
#pragma once

#include "PMString.h"

class CAlert {
 public:
  static void ErrorAlert(const PMString& message);
  static void InformationAlert(const PMString& message);
};
