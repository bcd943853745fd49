// What the layout and document-command tests share: a host started with a
// small test plug-in (a responder for every document signal), a recorder of
// everything that reaches a document (subject changes on the observed
// protocols, database events, signals, front-document notices) in one
// ordered log, and a text dump of a document's model to compare states.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "CResponder.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IDatabaseObserver.h"
#include "IDocument.h"
#include "IDocumentSignalData.h"
#include "IHierarchy.h"
#include "IItemAttributes.h"
#include "IItemGeometry.h"
#include "IObserver.h"
#include "IScript.h"
#include "ISignalMgr.h"
#include "ISubject.h"
#include "ITextContent.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "PlugInDefinition.h"
#include "SessionClock.h"
#include "ZZHost.h"
#include "commands/CommandAreaIDs.h"

namespace layouttest {

struct Event {
  std::string what;  // "change", "newuid", "deleteuid", "signal", ...
  uint32 protocol = 0;
  uint32 change = 0;
  int32 state = -1;
  uint32 cmdClass = 0;
  std::vector<uint32> items;
  bool itemsValid = true;  // every listed item was live when the change arrived
  ISubject* subject = nil;
  void* changedBy = nil;
};

inline std::vector<Event> gLog;

inline std::vector<uint32> ItemsOf(ICommand* cmd, bool& valid) {
  std::vector<uint32> out;
  valid = true;
  if (!cmd) return out;
  const UIDList* list = cmd->GetItemList();
  for (int32 i = 0; list && i < list->Length(); ++i) {
    out.push_back((*list)[i].Get());
    if (!list->GetDataBase()->IsValidUID((*list)[i])) valid = false;
  }
  return out;
}

// Observes a subject on the given protocols; changedBy is read as a command
// except on the front-document protocol.
class Recorder final : public IObserver {
 public:
  IPMUnknown* QueryInterface(PMIID) const override { return nil; }
  void AddRef() const override {}
  void Release() const override {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
    Event e;
    e.what = "change";
    e.protocol = protocol.Get();
    e.change = change.Get();
    e.subject = subject;
    e.changedBy = changedBy;
    if (protocol != IID_IFRONTDOCUMENT && protocol != IID_ISELECTIONCHANGE && changedBy) {
      auto* cmd = static_cast<ICommand*>(changedBy);
      e.state = cmd->GetCommandState();
      e.cmdClass = cmd->GetClass().Get();
      e.items = ItemsOf(cmd, e.itemsValid);
    }
    gLog.push_back(e);
  }

  void Attach(ISubject* s, std::initializer_list<PMIID> protocols) {
    for (PMIID p : protocols) s->AttachObserver(this, p);
    fSubject = s;
    fProtocols = protocols;
  }
  void Detach() {
    if (fSubject)
      for (PMIID p : fProtocols) fSubject->DetachObserver(this, p);
    fSubject = nil;
  }

 private:
  ISubject* fSubject = nil;
  std::vector<PMIID> fProtocols;
};

class DBRecorder final : public IDatabaseObserver {
 public:
  void SetDirty(IDataBase*, UID, ImplementationID) override {}
  void NewUID(IDataBase*, UID uid, ClassID) override { gLog.push_back({"newuid", 0, 0, -1, 0, {uid.Get()}}); }
  void DeleteUID(IDataBase*, UID uid, ClassID) override { gLog.push_back({"deleteuid", 0, 0, -1, 0, {uid.Get()}}); }
  void UndeleteUID(IDataBase*, UID uid, ClassID) override { gLog.push_back({"undeleteuid", 0, 0, -1, 0, {uid.Get()}}); }
  void DestroyDeletedUID(IDataBase*, UID, ClassID) override {}
  void BeginTransaction(IDataBase*) override {}
  void EndTransaction(IDataBase*) override {}
  void SetModified(IDataBase*, bool16) override {}
  void AttachedTo(IDataBase*) override {}
  int32 GetEventClassesToObserve() const override { return 14; }
};

constexpr PluginID kTestPluginID = 0x7C00;
constexpr ImplementationID kTestResponderImpl = 0x7C01;
constexpr ClassID kTestResponderBoss = 0x7C0001;
constexpr PMIID kPageItemAddInIID = 0x7C0002;

class TestResponder : public CResponder {
 public:
  explicit TestResponder(IPMUnknown* boss) : CResponder(boss) {}
  void Respond(ISignalMgr* mgr) override {
    Event e;
    e.what = "signal";
    e.change = mgr->GetServiceID().Get();
    InterfacePtr<IDocumentSignalData> data(mgr, IID_IDOCUMENTSIGNALDATA);
    if (data) e.items.push_back(data->GetDocument().GetUID().Get());
    gLog.push_back(e);
  }
};

inline PlugInDefinition MakeTestPlugIn() {
  PlugInDefinition def;
  def.pluginID = kTestPluginID;
  def.name = "LayoutTests";
  def.version = "1";
  def.factories = {ZZMakeFactory<TestResponder>(kTestResponderImpl, "TestResponder")};
  def.bosses = {{kTestResponderBoss, "kTestResponderBoss", kInvalidClass, {{IID_IRESPONDER, kTestResponderImpl}}}};
  // An add-in to the common page item class, as a plug-in makes one.
  def.addIns = {{kPageItemBoss, {{kPageItemAddInIID, kTestResponderImpl}}}};
  def.services = {
      {kTestResponderBoss,
       {kAfterNewDocSignalResponderService, kAfterOpenDocSignalResponderService, kAfterSaveDocSignalResponderService,
        kAfterSaveAsDocSignalResponderService, kBeforeRevertDocSignalResponderService,
        kAfterRevertDocSignalResponderService, kBeforeCloseDocSignalResponderService}}};
  return def;
}

// A text form of every page item of the document: class, parent, bounds,
// name, label and text, in UID order (UIDs are kept across save and open).
inline std::string Dump(IDataBase* db) {
  std::ostringstream out;
  if (!db) return "<no database>";
  for (UID uid : db->GetAllUIDs()) {
    if (!LayoutUtils::IsPageItem(db, uid)) continue;
    out << uid.Get() << ":" << std::hex << db->GetClass(uid).Get() << std::dec;
    if (InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY); h) {
      out << " parent=" << h->GetParentUID().Get() << " children=";
      for (int32 i = 0; i < h->GetChildCount(); ++i) out << h->GetChildUID(i).Get() << ",";
    }
    if (InterfacePtr<IItemGeometry> g(db, uid, IID_IITEMGEOMETRY); g) {
      const ItemBounds b = g->GetBounds();
      out << " bounds=" << b.top << "," << b.left << "," << b.bottom << "," << b.right;
    }
    if (InterfacePtr<IItemAttributes> a(db, uid, IID_IITEMATTRIBUTES); a)
      out << " name=" << a->GetName().GetUTF8String();
    if (InterfacePtr<IScript> s(db, uid, IID_ISCRIPT); s) out << " label=" << s->GetTag().GetUTF8String();
    const UID container = LayoutUtils::TextContainerOf(db, uid);
    if (InterfacePtr<ITextContent> t(db, container, IID_ITEXTCONTENT); t)
      out << " text=" << PMString(t->GetText()).GetUTF8String();
    out << "\n";
  }
  // The spreads' top-level order too.
  out << "top=";
  for (UID uid : LayoutUtils::TopLevelItems(db)) out << uid.Get() << ",";
  return out.str();
}

inline std::string TempPath(const std::string& name) {
  return testing::TempDir() + "zz_layout_" + std::to_string(ZZ_HOST_CS3) + "_" + name;
}

// The host with the test plug-in, for one test.
class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionClock::Reset();
    gLog.clear();
    fDef = MakeTestPlugIn();
    ZZHostOptions options;
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
  }
  void TearDown() override {
    fRecorder.Detach();
    ZZHost::Shutdown();
  }

  // Events of one kind, from the log.
  static std::vector<Event> Changes(uint32 protocol) {
    std::vector<Event> out;
    for (const Event& e : gLog)
      if (e.what == "change" && e.protocol == protocol) out.push_back(e);
    return out;
  }

  PlugInDefinition fDef;
  Recorder fRecorder;
};

}  // namespace layouttest
