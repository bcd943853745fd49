/*
 * Keeps a script object's tag, stores it in the object's stream and answers the root object of the
 * database as its parent.
 */
#include "CScript.h"

#include "IDataBase.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "ScriptingIDs.h"

void CScript::SetTag(const PMString& tag) {
  // Setting the same tag again does not mark the object as changed.
  if (tag == fTag) return;
#if ZZ_HOST_CS3
  PreDirty();
  fTag = tag;
#else
  fTag = tag;
  Dirty();
#endif
}

ScriptID CScript::GetObjectType() const { return kAnyObjectScriptType; }

IScript* CScript::QueryParent() const { return static_cast<IScript*>(QueryParent(IID_ISCRIPT)); }

IPMUnknown* CScript::QueryParent(PMIID iid) const {
  IDataBase* db = GetDataBase();
  if (!db) return nil;
  const UID root = db->GetRootUID();
  // The root has no parent. Without this test it would be its own, and a walk upwards would not
  // end.
  if (root == kInvalidUID || root == GetUID()) return nil;
  return db->Instantiate(root, iid);
}

void CScript::ReadWrite(IPMStream* stream, ImplementationID /*prop*/) {
  if (!stream) return;
  if (stream->IsReading()) {
    PMString tag;
    tag.ReadWrite(stream);
    fTag = tag;
  } else {
    fTag.ReadWrite(stream);
  }
}
