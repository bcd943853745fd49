#include "ZendrelPlugIn.h"

#include "ZendrelBossResources.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"
#include "ZendrelMenuResources.h"
#include "ZendrelScriptingResources.h"
#include "ZendrelServiceResources.h"
#include "ZendrelStringResources.h"
#include "ZendrelViewResources.h"

namespace {

ZendrelPlugInResources BuildResources() {
  ZendrelPlugInResources r;
  PlugInDefinition& def = r.definition;
  def.pluginID = kZendrelPluginID;
  def.name = kZendrelPlugInName;
  def.version = kZendrelVersionString;
  def.factories = ZendrelFactoryList::Get();
  def.bosses = ZendrelBossResources::BossDefinitions();
  def.addIns = ZendrelBossResources::AddIns();
  def.stringTables = ZendrelStringResources::StringTables();
  def.errorStringTables = ZendrelStringResources::ErrorStringTables();
  def.services = ZendrelServiceResources::ServiceRegistrations();
  def.scripting = ZendrelScriptingResources::ScriptDeclarations();
  def.actions = ZendrelMenuResources::Actions();
  def.dynamicMenus = ZendrelMenuResources::DynamicMenus();
  def.views = ZendrelViewResources::Views();
  return r;
}

}  // namespace

const ZendrelPlugInResources& ZendrelGetPlugInResources() {
  // The static keeps the object at a fixed address, so the pointers handed out below stay valid
  // after the call that built it returns.
  static const ZendrelPlugInResources resources = BuildResources();
  return resources;
}

const PlugInDefinition* ZendrelGetPlugInDefinition() { return &ZendrelGetPlugInResources().definition; }

ZZ_PLUGIN_HOST_VERSION_MARK

const PlugInDefinition* GetPlugIn() { return ZendrelGetPlugInDefinition(); }

bool InitConnection() { return true; }

void TerminateConnection() {}
