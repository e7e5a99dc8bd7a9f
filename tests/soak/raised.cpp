#include "tests/soak/raised.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "host/core/win32.h"
#include "tests/support/tracking/frames.h"
#include "tests/support/tracking/imports.h"

namespace lumora::soak {

using test::Caller;
using test::Describe;
using test::TFrames;

namespace {

// C++ raises through the runtime's __cxa_throw, which every module of ours imports. Rethrowing, and
// carrying an exception round a system call, raise the same object again, so its address names it
// as long as it lives.
using TThrow = void (*)(void* object, std::type_info* type, void* destroy);
TThrow RealThrow = nullptr;

struct TRaising {
  const void* Object = nullptr;
  TFrames Frames{};
  bool Known = false;
  bool InCallback = false;
  bool PassedOn = false;
};
// The latest first: an address that a newer exception has taken belongs to it.
std::array<TRaising, 1024> Raisings{};
std::size_t Latest = 0;
std::mutex Lock;

/// The modules of the package, whose frames lie between a call of the soak and what it raised.
bool IsPackage(HMODULE module) {
  for (const char* const name :
       {"lumora_host.dll", "lumora12.dll", "lumoraxe4.dll", "libstdc++-6.dll", "libgcc_s_seh-1.dll",
        "libgcc_s_dw2-1.dll", "libwinpthread-1.dll", "zlib1.dll"}) {
    if (module && module == GetModuleHandleA(name)) return true;
  }
  return false;
}

HMODULE ModuleOf(const void* address) {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      static_cast<LPCWSTR>(address), &module);
  return module;
}

/// Walks out from the raise through the package's frames: the first frame beyond them is either
/// the program's, whose call raised it, or the system's, which called a handler that raised it.
[[gnu::noinline]] void Classify(TRaising& raising) {
  constexpr ULONG Deepest = 256;
  std::array<void*, Deepest> frames{};
  const USHORT count = RtlCaptureStackBackTrace(2, Deepest, frames.data(), nullptr);
  const HMODULE program = GetModuleHandleW(nullptr);
  for (USHORT index = 0; index < count; ++index) {
    const HMODULE module = ModuleOf(frames[index]);
    if (IsPackage(module)) continue;
    raising.Known = true;
    raising.InCallback = module != program;
    return;
  }
}

[[noreturn, gnu::noinline]] void TracedThrow(void* object, std::type_info* type, void* destroy) {
  TRaising raising{object, Caller()};
  Classify(raising);
  {
    const std::lock_guard lock(Lock);
    Latest = (Latest + 1) % Raisings.size();
    Raisings[Latest] = raising;
  }
  RealThrow(object, type, destroy);
  std::abort();  // Not reached.
}

/// The record of the exception, or null if it was not traced.
TRaising* Find(const std::exception& exception) {
  const void* const object = dynamic_cast<const void*>(&exception);
  for (std::size_t back = 0; back < Raisings.size(); ++back) {
    TRaising& raising = Raisings[(Latest + Raisings.size() - back) % Raisings.size()];
    if (raising.Object == object) return &raising;
  }
  return nullptr;
}

}  // namespace

void TraceRaising() {
  RealThrow = test::Procedure<TThrow>("libstdc++-6.dll", "__cxa_throw");
  test::RedirectImports("libstdc++-6.dll",
                        {{"__cxa_throw", reinterpret_cast<void*>(&TracedThrow)}});
}

bool RaisedByTheCall(const std::exception& exception) {
  const std::lock_guard lock(Lock);
  const TRaising* const raising = Find(exception);
  // A stack that the walk could not follow out of the package (frames without a frame pointer, on
  // x86) says nothing either way.
  return raising && !raising->InCallback;
}

void PassOn(const std::exception& exception) {
  const std::lock_guard lock(Lock);
  if (TRaising* const raising = Find(exception)) raising->PassedOn = true;
}

bool IsPassedOn(const std::exception& exception) {
  const std::lock_guard lock(Lock);
  const TRaising* const raising = Find(exception);
  return raising && raising->PassedOn;
}

std::string DescribeClass(const std::exception& exception) {
  const char* const mangled = typeid(exception).name();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return std::string(status == 0 ? name.get() : mangled) + " '" + exception.what() + "'";
}

std::string DescribeRaised(const std::exception& exception) {
  TRaising raising;
  {
    const std::lock_guard lock(Lock);
    if (const TRaising* const found = Find(exception)) raising = *found;
  }
  std::string text = DescribeClass(exception);
  if (!raising.Object) return text + ", raised where no raise was traced";
  const char* const where =
      raising.InCallback ? ", raised in a handler that the system called, at" : ", raised at";
  return text + where + Describe(raising.Frames);
}

}  // namespace lumora::soak
