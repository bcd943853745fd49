#include "ZendrelFactoryList.h"

std::vector<ImplementationFactory>& ZendrelFactoryList::List() {
  // Function-local so that registrars in other source files can add to it
  // during static initialisation, whatever the order of initialisation.
  static std::vector<ImplementationFactory> factories;
  return factories;
}

const std::vector<ImplementationFactory>& ZendrelFactoryList::Get() { return List(); }

void ZendrelFactoryList::Add(const ImplementationFactory& factory) { List().push_back(factory); }
