// Host defaults of IScript's optional operations.
#include "IScript.h"

#include "IDataBase.h"
#include "InterfacePtr.h"
#include "scripting/ScriptSpecifier.h"

// Fills in IScript's optional lookups from QueryParent() and free functions; without a parent,
// asking it for an interface gives nil.
IPMUnknown* IScript::QueryParent(PMIID iid) const {
  InterfacePtr<IScript> parent(QueryParent());
  return parent ? parent->QueryInterface(iid) : nil;
}

// Without the leading :: the name would find this member instead of the free function.
IDataBase* IScript::GetDataBase() const { return ::GetDataBase(this); }

UID IScript::GetUID() const { return ::GetUID(this); }

PMString IScript::GetObjectSpecifier(const ScriptInfo::RequestContext& context) const {
  if (context.GetSpecifierFormat() != ScriptInfo::kDefaultSpecifierFormat) return PMString();
  PMString out(ScriptSpecifier::Make(this));
  out.SetTranslatable(kFalse);
  return out;
}
