/*
 * Registers the reissue mark, whose code is all in the header.
 */
#include "ZendrelCommandReIssueData.h"

#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelCommandReIssueData, kZendrelCommandReIssueDataImpl, kPlain);
