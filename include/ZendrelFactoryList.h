// ZendrelFactoryList: the plug-in's list of implementation factories. Each
// implementation source file contributes the factory of its class with one
// line at namespace scope:
//
//   ZENDREL_REGISTER_FACTORY(ZendrelDataPersist, kZendrelDataPersistImpl, kPersistent);
//
// (kind: kPlain, kPersistent for a class with a ReadWrite stream routine,
// kSnapshot for one with SnapshotReadWrite). The registrar runs while the
// library is loaded, before GetPlugIn can be called; the list is built on
// first use, so the order in which source files initialise does not matter.
// Every copy of the plug-in (the loadable module, a test binary) has a list
// of its own: the symbols stay local to the library that holds them.
#pragma once

#include <vector>

#include "PlugInDefinition.h"

#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelFactoryList {
 public:
  // The factories contributed so far, in order of registration.
  static const std::vector<ImplementationFactory>& Get();
  // Appends a factory. A second factory under an implementation ID already in
  // the list is kept too, so that the host's registration reports the clash
  // instead of one class silently losing its factory.
  static void Add(const ImplementationFactory& factory);

  // Adds its factory when constructed; one static instance per class.
  class Registrar {
   public:
    explicit Registrar(const ImplementationFactory& factory) { ZendrelFactoryList::Add(factory); }
  };

 private:
  static std::vector<ImplementationFactory>& List();
};

#define ZENDREL_FACTORY_CONCAT2(a, b) a##b
#define ZENDREL_FACTORY_CONCAT(a, b) ZENDREL_FACTORY_CONCAT2(a, b)

#define ZENDREL_REGISTER_FACTORY(ImplClass, kImplID, kind)                                           \
  namespace {                                                                                        \
  const ZendrelFactoryList::Registrar ZENDREL_FACTORY_CONCAT(gZendrelFactoryRegistrar, __LINE__)(    \
      ZZMakeFactory<ImplClass>(ImplementationID(kImplID), #ImplClass, ImplementationFactory::kind)); \
  }                                                                                                  \
  static_assert(true, "")
