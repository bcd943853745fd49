/*
 * Checks for a database and UID before asking the database.
 */
#include "UIDRef.h"

#include "IDataBase.h"

const UIDRef UIDRef::gNull;

bool UIDRef::ExistsInDB() const { return fDB != nil && fUID != kInvalidUID && fDB->IsValidUID(fUID); }
