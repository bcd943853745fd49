// Entry of one host version's zizizodo executable.
#include <cstdio>

#include "ZizizodoApp.h"

int main(int argc, char** argv) {
  ZizizodoOptions options;
  std::string error;
  if (!options.Parse(argc, argv, &error)) {
    std::fprintf(stderr, "zizizodo: %s\n%s", error.c_str(), ZizizodoOptions::Usage());
    return 2;
  }
  // Help that was asked for goes to stdout with code 0; after a bad command line the usage goes to
  // stderr with code 2.
  if (options.command == "help") {
    std::fputs(ZizizodoOptions::Usage(), stdout);
    return 0;
  }
  return ZizizodoApp(std::move(options)).Main();
}
