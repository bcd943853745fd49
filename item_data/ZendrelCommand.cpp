#include "ZendrelCommand.h"

#include "PMString.h"

PMString* ZendrelCommand::CreateName() { return new PMString(fNameKey); }
