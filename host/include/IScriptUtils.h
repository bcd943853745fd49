// IScriptUtils: the scripting utilities (IID 0x7715 on the utilities boss,
// UtilsBoss::QueryUtils). Every answer with an interface is AddRef'ed (the
// caller releases it).
#pragma once

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "PMString.h"
#include "ScriptInfo.h"

class IScript;
class IScriptManager;

class IScriptUtils : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x7715 };

  // The script manager of a manager class (kJavaScriptManagerBoss), or nil
  // for any other class.
  virtual IScriptManager* QueryScriptManager(ClassID managerClass) const = 0;

  // Writes the specifier of `object` in the context's format ('Dflt') into
  // `out`. The text may hold double quotes and never holds a backslash or a
  // line break, so it survives being put into a JavaScript string literal
  // once each double quote is escaped. kFailure (out empty) for nil or an
  // object that cannot be named.
  virtual ErrorCode GetObjectSpecifier(const IScript* object, const ScriptInfo::RequestContext& context,
                                       PMString& out) const = 0;
  // The object a specifier names while it lives (its IScript), or nil.
  virtual IScript* QueryObjectFromSpecifier(const PMString& specifier) const = 0;

  // Sets the label `key` (IScriptLabel::kDefaultScriptLabelKey) of every
  // object to `tag` as one undoable host command per database, which
  // broadcasts kScriptLabelChangedMsg on protocol IID_ISCRIPT of the
  // document's subject and carries the objects in its ILabelData. Objects
  // outside any database are set directly. Answers the first failing
  // command's code, kFailure for an unknown key, kSuccess otherwise (also for
  // an empty list).
  virtual ErrorCode SetScriptLabel(const K2Vector<IScript*>& objects, const ScriptInfo::RequestContext& context,
                                   const PMString& tag, const PMString& key) = 0;
};
