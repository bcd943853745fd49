// zz_record_args: a program for the launching tests. It writes the number of
// its arguments and then each argument, one a line, to the file named by the
// environment variable ZZ_RECORD_ARGS_FILE (written whole under a temporary
// name and then renamed, so a reader never sees half a record). When
// ZZ_RECORD_ARGS_HOLD names a file that exists, it then stays alive until
// that file is removed (at most a minute, so that a failed test never leaves
// it running), which lets a test end it when it chooses.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

bool Exists(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = std::getenv("ZZ_RECORD_ARGS_FILE");
  if (out != nullptr && *out != '\0') {
    const std::string temporary = std::string(out) + ".part";
    std::FILE* f = std::fopen(temporary.c_str(), "w");
    if (f == nullptr) return 2;
    std::fprintf(f, "%d\n", argc - 1);
    for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    if (std::fclose(f) != 0 || std::rename(temporary.c_str(), out) != 0) return 2;
  }
  const char* hold = std::getenv("ZZ_RECORD_ARGS_HOLD");
  if (hold != nullptr && *hold != '\0') {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Exists(hold) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 0;
}
