/*
 * Runs a property get, a property put or a method call through the provider its declaration names
 * and, on failure, finds the text for the status. Get and Put build a ScriptEventData and Call
 * completes the one it is given; Access then takes the provider from the cache and runs its steps,
 * and the answer and error text are read back from the same request. A provider may run scripts
 * that rebuild the declarations, so what is needed from them after Access is copied beforehand.
 */
#include "scripting/ScriptDispatcher.h"

#include <cstdio>

#include "CreateObject.h"
#include "IErrorStringService.h"
#include "IScript.h"
#include "StringTables.h"
#include "objects/PlugInManager.h"

namespace {

// The error string services of the registered plug-ins, made for one lookup
// (errors are rare; nothing is kept across plug-in loads).
std::vector<InterfacePtr<IErrorStringService>> ErrorServices(PluginID* owners, size_t max, size_t& count) {
  std::vector<InterfacePtr<IErrorStringService>> out;
  count = 0;
  for (const PlugInManager::Loaded& l : PlugInManager::Get().GetLoaded()) {
    if (!l.def) continue;
    for (const BossDefinition& b : l.def->bosses) {
      bool serves = false;
      // A boss counts when its own interface list names the error string service, so bosses
      // without it are never instantiated here.
      for (const InterfaceBinding& i : b.interfaces) serves = serves || i.iid == IID_IERRORSTRINGSERVICE;
      if (!serves) continue;
      InterfacePtr<IErrorStringService> s(CreateObject2<IErrorStringService>(b.classID));
      if (!s) continue;
      if (count < max) owners[count++] = l.id;
      out.push_back(s);
    }
  }
  return out;
}

// Nil for a code without a host text lets ErrorText go on to its next source.
const char* HostText(ErrorCode code) {
  switch (code) {
    case kFailure:
      return "The operation failed";
    case kReadOnlyPropertyError:
      return "The property is read-only";
    case kMissingParameterError:
      return "A required parameter is missing";
    case kInvalidParameterError:
      return "A parameter has an invalid value";
    case kScriptNotHandledError:
      return "The object does not support this property or method";
    case kScriptObjectInvalidError:
      return "The object no longer exists";
    case kNoSuchPropertyError:
      return "The object has no such property";
    case kScriptRunError:
      return "The script failed";
    default:
      return nil;
  }
}

}  // namespace

std::string ScriptDispatcher::ErrorText(ErrorCode code, const std::string& requestText, const std::string& what) {
  if (!requestText.empty()) return requestText;
  // With an empty name these two codes fall through to the general wording in HostText.
  if (code == kReadOnlyPropertyError && !what.empty()) return "The property '" + what + "' is read-only";
  if (code == kScriptNotHandledError && !what.empty())
    return "The object does not support the property or method '" + what + "'";
  // kFailure is held back because its host text says so little: services and string tables are
  // asked first, and "The operation failed" is used only when they have nothing.
  if (code != kFailure)
    if (const char* t = HostText(code)) return t;

  PluginID owners[64];
  size_t count = 0;
  std::vector<InterfacePtr<IErrorStringService>> services = ErrorServices(owners, 64, count);
  // The plug-in whose ID prefixes the code first, then every other service.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < services.size(); ++i) {
      const uint32 p = services[i]->GetPluginID().Get();
      // A plug-in owns the 0x100 codes starting at its ID: with ID 0x1A00, code 0x1A05 is 5 above
      // it and matches, while 0x1B00 is 0x100 above and does not.
      const bool owns = uint32(code) >= p && uint32(code) - p < 0x100;
      // Pass 0 takes only owning services and pass 1 only the others, so no service is asked
      // twice.
      if ((pass == 0) != owns) continue;
      if (!services[i]->HasUserErrorString(code)) continue;
      PMString text = services[i]->GetUserErrorString(code);
      if (!text.IsEmpty()) return text.GetUTF8String();
    }
  }
  std::string text;
  if (StringTables::FindErrorString(code, text) && !text.empty()) return text;
  if (const char* t = HostText(code)) return t;
  char buf[32];
  std::snprintf(buf, sizeof buf, "Error 0x%X", unsigned(code));
  return buf;
}

// The pointer returned is borrowed: the reference that outlives this call is the one in
// fProviders.
IScriptProvider* ScriptDispatcher::Provider(ClassID cls) {
  auto it = fProviders.find(cls);
  if (it != fProviders.end()) return it->second.get();
  InterfacePtr<IScriptProvider> p(CreateObject2<IScriptProvider>(cls));
  IScriptProvider* raw = p.get();
  if (raw) fProviders[cls] = p;  // a missing class is asked again next time
  return raw;
}

// A failing PreProcess ends the request, with neither the handler nor PostProcess run. Once the
// handler has run, PostProcess follows even if it failed.
ErrorCode ScriptDispatcher::Access(IScript* target, ScriptID id, bool isMethod, ClassID cls, ScriptEventData& data) {
  // Keep the provider alive for the call even if a nested run clears the cache.
  InterfacePtr<IScriptProvider> provider(Provider(cls), PMIID(IScriptProvider::kDefaultIID));
  if (!provider) return kScriptNotHandledError;
  ErrorCode e = provider->PreProcess(id, &data, target);
  if (e != kSuccess) return e;
  e = isMethod ? provider->HandleEvent(id, &data, target) : provider->AccessProperty(id, &data, target);
  const ErrorCode post = provider->PostProcess(id, &data, target);
  // The handler's error wins; PostProcess's status counts only after a successful handler.
  return e != kSuccess ? e : post;
}

ErrorCode ScriptDispatcher::Get(IScript* target, const ScriptDeclarationRegistry::Property& property, ScriptData& out,
                                std::string& error) {
  ScriptEventData data(ScriptEventData::Kind::kGet);
  const std::string name = property.name;
  const ErrorCode e = Access(target, property.id, false, property.provider, data);
  // The answer is copied out whatever the status, so callers must check the status before using
  // it.
  out = data.GetAnswer();
  if (e != kSuccess) error = ErrorText(e, data.GetErrorString(), name);
  return e;
}

ErrorCode ScriptDispatcher::Put(IScript* target, const ScriptDeclarationRegistry::Property& property,
                                const ScriptData& value, std::string& error) {
  ScriptEventData data(ScriptEventData::Kind::kPut);
  data.AddValue(property.id, value);
  const std::string name = property.name;
  const bool readOnly = property.readOnly;
  ErrorCode e = Access(target, property.id, false, property.provider, data);
  // The provider is asked even for a read-only property. Only its "not handled" is reworded, so
  // putting "version" can yield "The property 'version' is read-only", while other errors pass
  // unchanged.
  if (e == kScriptNotHandledError && readOnly) e = kReadOnlyPropertyError;
  if (e != kSuccess) error = ErrorText(e, data.GetErrorString(), name);
  return e;
}

ErrorCode ScriptDispatcher::Call(IScript* target, const ScriptDeclarationRegistry::Method& method,
                                 ScriptEventData& data, ScriptData& out, std::string& error) {
  data.SetMethod(&method);
  const std::string name = method.name;
  const ErrorCode e = Access(target, method.id, true, method.provider, data);
  data.SetMethod(nil);  // the declaration may be rebuilt by a nested run
  out = data.GetAnswer();
  if (e != kSuccess) error = ErrorText(e, data.GetErrorString(), name);
  return e;
}
