#include "ZendrelRegisterMenuEventCmdData.h"

#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelRegisterMenuEventCmdData, kZendrelRegisterMenuEventCmdDataImpl, kPlain);

void ZendrelRegisterMenuEventCmdData::Set(const WideString& code, const WideString& name, PMReal position) {
  fEventCode = code;
  fName = name;
  fPosition = position;
}

void ZendrelRegisterMenuEventCmdData::Get(WideString& code, WideString& name, PMReal& position) const {
  code = fEventCode;
  name = fName;
  position = fPosition;
}
