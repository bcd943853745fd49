/*
 * Registers the input blocker with the plug-in's factory list; its behaviour is inline.
 */
#include "ZendrelEventHandler.h"

#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelEventHandler, kZendrelEventHandlerImpl, kPlain);
