// zizizodo: the command a user runs. It picks the host version from
// "--host cs2|cs3" (default cs3) and hands the whole command line to the
// version's own executable beside it (zizizodo-cs2 or zizizodo-cs3), which
// carries the host framework of that version.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static std::string SelfDirectory() {
  std::vector<char> buf(4096);
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return ".";
  std::string path(buf.data(), size_t(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

int main(int argc, char** argv) {
  std::string version = "cs3";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--host" && i + 1 < argc) {
      version = argv[i + 1];
    } else if (a.rfind("--host=", 0) == 0) {
      version = a.substr(7);
    }
  }
  for (char& c : version) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (version != "cs2" && version != "cs3") {
    std::fprintf(stderr, "zizizodo: unknown host version '%s' (use cs2 or cs3)\n", version.c_str());
    return 2;
  }
  std::string exe = SelfDirectory() + "/zizizodo-" + version;
  std::vector<char*> args;
  args.push_back(exe.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execv(exe.c_str(), args.data());
  std::fprintf(stderr, "zizizodo: cannot start %s: %s\n", exe.c_str(), std::strerror(errno));
  return 127;
}
