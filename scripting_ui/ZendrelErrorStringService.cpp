/*
 * Binds the host's error string service to this plug-in's ID and error table; the base does the
 * rest.
 */
#include "ZendrelErrorStringService.h"

#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelErrorStringService, kZendrelErrorStringServiceImpl, kPlain);

ZendrelErrorStringService::ZendrelErrorStringService(IPMUnknown* boss)
    : CErrorStringService(boss, kZendrelPluginID, kZendrelErrorStringTableRsrcID) {}
