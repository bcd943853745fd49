#include "CreateObject.h"

#include "Boss.h"

IPMUnknown* CreateObject(ClassID cls, PMIID iid) {
  Boss* boss = Boss::Create(cls);
  if (!boss) return nil;
  IPMUnknown* result = boss->QueryInterface(iid);
  boss->Release();  // the caller's reference is the one the query took
  return result;
}
