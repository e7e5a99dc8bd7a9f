#include "tests/harness/planted_library.h"

#include <cstdlib>
#include <cstring>

#include "host/core/win32.h"

namespace lumora::test {

bool FaultPlanted(const char* fault) {
  const char* const planted = std::getenv("LUMORA_PLANTED_FAULT");
  if (!planted || std::strcmp(planted, fault) != 0) return false;
  const char* const toggle = std::getenv("LUMORA_PLANTED_TOGGLE");
  if (!toggle) return true;
  const HANDLE file =
      CreateFileA(toggle, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return !DeleteFileA(toggle);
  CloseHandle(file);
  return true;
}

void Crash() { *static_cast<volatile int*>(nullptr) = 1; }

void WriteToAFreedBlock() {
  auto* volatile block = static_cast<char*>(std::malloc(20));
  std::free(block);
  block[4] = 1;
}

namespace {

// As a static initialiser of one of the package's DLLs would.
const bool Loaded = [] {
  if (FaultPlanted("crash-on-library-load")) Crash();
  return true;
}();

/// As a static object of one of the package's DLLs might, as the DLL ends with the program.
struct TEndsWithTheLibrary {
  TEndsWithTheLibrary() = default;
  TEndsWithTheLibrary(const TEndsWithTheLibrary&) = delete;
  TEndsWithTheLibrary& operator=(const TEndsWithTheLibrary&) = delete;
  ~TEndsWithTheLibrary() {
    if (FaultPlanted("written-after-free-as-a-library-ends")) WriteToAFreedBlock();
  }
} EndsWithTheLibrary;

}  // namespace
}  // namespace lumora::test
