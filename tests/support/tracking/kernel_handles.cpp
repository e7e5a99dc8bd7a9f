#include "tests/support/tracking/kernel_handles.h"

#include <winternl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <string_view>
#include <utility>

#include "host/core/text.h"
#include "host/core/win32.h"
#include "tests/support/tracking/frames.h"
#include "tests/support/tracking/imports.h"

namespace lumora::test {
namespace {

// Every DLL of the system's opens its handles through ntdll, whose functions take pointer-sized
// arguments. A hook passes each on as it is, so one template serves them all, on x86 too, where
// the callee takes its arguments off the stack.
using TArgument = ULONG_PTR;

struct TOrigin {
  unsigned Serial = 0;
  TFrames Frames{};
};
std::array<TOrigin, 0x4000> Origins{};
std::atomic<unsigned> Opened = 0;

std::size_t IndexOf(HANDLE handle) { return HandleToULong(handle) / 4; }

void Remember(HANDLE handle, const TFrames& frames) {
  if (IndexOf(handle) < Origins.size()) Origins[IndexOf(handle)] = {++Opened, frames};
}

template <std::size_t>
using TArgumentAt = TArgument;

/// A function that gives the handle it opens through argument `Out`; `Id` tells it from others of
/// as many arguments.
template <int Id, std::size_t Out, class Indices>
struct THook;

template <int Id, std::size_t Out, std::size_t... Index>
struct THook<Id, Out, std::index_sequence<Index...>> {
  using TReal = NTSTATUS(NTAPI*)(TArgumentAt<Index>...);
  static inline TReal Real = nullptr;

  static NTSTATUS NTAPI Call(TArgumentAt<Index>... arguments) {
    const NTSTATUS status = Real(arguments...);
    const std::array<TArgument, sizeof...(Index)> all{arguments...};
    if (NT_SUCCESS(status) && all[Out]) Remember(*reinterpret_cast<HANDLE*>(all[Out]), Caller());
    return status;
  }

  static TRedirection In(const char* name) {
    Real = Procedure<TReal>("ntdll.dll", name);
    return {name, reinterpret_cast<void*>(&Call)};
  }
};

/// The hook of a function of `Count` arguments.
template <int Id, std::size_t Count, std::size_t Out>
using TOpener = THook<Id, Out, std::make_index_sequence<Count>>;

using TNtClose = NTSTATUS(NTAPI*)(HANDLE);
TNtClose RealNtClose = nullptr;

NTSTATUS NTAPI TrackedNtClose(HANDLE handle) {
  const NTSTATUS status = RealNtClose(handle);
  if (NT_SUCCESS(status) && IndexOf(handle) < Origins.size()) Origins[IndexOf(handle)] = {};
  return status;
}

// A duplicate is ours when it is made in this process.
using TNtDuplicateObject = NTSTATUS(NTAPI*)(HANDLE, HANDLE, HANDLE, HANDLE*, ACCESS_MASK, ULONG,
                                            ULONG);
TNtDuplicateObject RealNtDuplicateObject = nullptr;

NTSTATUS NTAPI TrackedNtDuplicateObject(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess,
                                        HANDLE* target, ACCESS_MASK access, ULONG attributes,
                                        ULONG options) {
  const NTSTATUS status = RealNtDuplicateObject(sourceProcess, source, targetProcess, target,
                                                access, attributes, options);
  if (NT_SUCCESS(status) && target && GetProcessId(targetProcess) == GetCurrentProcessId()) {
    Remember(*target, Caller());
  }
  return status;
}

// What NtQuerySystemInformation tells of each handle of the system.
constexpr auto SystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
struct TSystemHandle {
  ULONG Process;
  BYTE Type;
  BYTE Flags;
  USHORT Value;
  void* Object;
  ULONG Access;
};
struct TSystemHandles {
  ULONG Count;
  TSystemHandle Handles[1];
};

/// The kind or the name of a kernel object, as NtQueryObject tells it.
std::string QueryObject(HANDLE handle, OBJECT_INFORMATION_CLASS what) {
  alignas(UNICODE_STRING) std::array<char, 1024> buffer{};
  ULONG size = 0;
  if (!NT_SUCCESS(NtQueryObject(handle, what, buffer.data(), buffer.size() - 2, &size))) return "";
  const auto& text = *reinterpret_cast<const UNICODE_STRING*>(buffer.data());
  return host::ToUtf8(std::wstring_view(text.Buffer, text.Length / sizeof(wchar_t)));
}

constexpr auto ObjectNameInformation = static_cast<OBJECT_INFORMATION_CLASS>(1);

// Wine's own faults, which leave a handle behind each time whatever the caller does, and so are not
// counted: each is told by its kind and the end of its name.
struct TWinesLeak {
  std::string_view Kind;
  std::string_view NameEnd;
};
constexpr TWinesLeak WinesLeaks[] = {
    // Its file dialog opens the key of the folders last visited as it starts, and never closes it.
    {"Key", "\\Explorer\\ComDlg32\\LastVisitedMRU"},
};

/// The kind of each kind of object that the system lists, by its number there, once asked.
std::array<std::array<char, 32>, 256> KindNames{};

bool IsWinesLeak(HANDLE handle, BYTE kind) {
  std::array<char, 32>& known = KindNames[kind];
  if (!known[0]) {
    const std::string name = QueryObject(handle, ObjectTypeInformation);
    name.copy(known.data(), known.size() - 1);
  }
  return std::ranges::any_of(WinesLeaks, [&](const TWinesLeak& leak) {
    return leak.Kind == known.data() &&
           QueryObject(handle, ObjectNameInformation).ends_with(leak.NameEnd);
  });
}

/// Calls `take` with each handle of this process but those that Wine leaks. What it allocates does
/// not outlive it: a count at the end of a test comes before that of the heap.
template <class Take>
void ForEachHandle(Take&& take) {
  alignas(TSystemHandles) static std::array<char, 1 << 20> buffer;
  ULONG size = 0;
  if (!NT_SUCCESS(NtQuerySystemInformation(SystemHandleInformation, buffer.data(),
                                           static_cast<ULONG>(buffer.size()), &size))) {
    return;
  }
  const auto& handles = *reinterpret_cast<const TSystemHandles*>(buffer.data());
  const DWORD process = GetCurrentProcessId();
  for (ULONG index = 0; index < handles.Count; ++index) {
    const TSystemHandle& entry = handles.Handles[index];
    const HANDLE handle = ULongToHandle(entry.Value);
    if (entry.Process == process && !IsWinesLeak(handle, entry.Type)) take(handle);
  }
}

std::string DescribeHandle(HANDLE handle) {
  const std::string kind = QueryObject(handle, ObjectTypeInformation);
  const std::string name = QueryObject(handle, ObjectNameInformation);
  const std::size_t index = IndexOf(handle);
  const TFrames* const frames = index < Origins.size() ? &Origins[index].Frames : nullptr;
  return "\n    " + (kind.empty() ? std::string("handle") : kind) +
         (name.empty() ? "" : " " + name) +
         (frames && (*frames)[0] ? " opened at" + Describe(*frames)
                                 : " opened where no call was traced");
}

}  // namespace

void TrackKernelHandles() {
  RealNtClose = Procedure<TNtClose>("ntdll.dll", "NtClose");
  RealNtDuplicateObject = Procedure<TNtDuplicateObject>("ntdll.dll", "NtDuplicateObject");
  RedirectImportsEverywhere(
      "ntdll.dll", {
                       TOpener<1, 5, 0>::In("NtCreateEvent"),
                       TOpener<2, 3, 0>::In("NtOpenEvent"),
                       TOpener<3, 4, 0>::In("NtCreateMutant"),
                       TOpener<4, 3, 0>::In("NtOpenMutant"),
                       TOpener<5, 5, 0>::In("NtCreateSemaphore"),
                       TOpener<6, 3, 0>::In("NtOpenSemaphore"),
                       TOpener<7, 4, 0>::In("NtCreateTimer"),
                       TOpener<8, 4, 0>::In("NtCreateKeyedEvent"),
                       TOpener<9, 11, 0>::In("NtCreateFile"),
                       TOpener<10, 6, 0>::In("NtOpenFile"),
                       TOpener<11, 14, 0>::In("NtCreateNamedPipeFile"),
                       TOpener<12, 7, 0>::In("NtCreateSection"),
                       TOpener<13, 3, 0>::In("NtOpenSection"),
                       TOpener<14, 7, 0>::In("NtCreateKey"),
                       TOpener<15, 3, 0>::In("NtOpenKey"),
                       TOpener<16, 4, 0>::In("NtOpenKeyEx"),
                       TOpener<17, 4, 0>::In("NtCreateIoCompletion"),
                       TOpener<18, 4, 0>::In("NtOpenProcess"),
                       TOpener<19, 4, 0>::In("NtOpenThread"),
                       TOpener<20, 3, 2>::In("NtOpenProcessToken"),
                       TOpener<21, 4, 3>::In("NtOpenProcessTokenEx"),
                       TOpener<22, 4, 3>::In("NtOpenThreadToken"),
                       TOpener<23, 5, 4>::In("NtOpenThreadTokenEx"),
                       TOpener<24, 11, 0>::In("NtCreateThreadEx"),
                       TOpener<25, 3, 0>::In("NtCreateJobObject"),
                       TOpener<26, 3, 0>::In("NtOpenDirectoryObject"),
                       TOpener<27, 3, 0>::In("NtOpenSymbolicLinkObject"),
                       {"NtDuplicateObject", reinterpret_cast<void*>(&TrackedNtDuplicateObject)},
                       {"NtClose", reinterpret_cast<void*>(&TrackedNtClose)},
                   });
}

int CountKernelHandles(TKernelHandleSet* held) {
  if (held) held->reset();
  int count = 0;
  ForEachHandle([&](HANDLE handle) {
    count += 1;
    if (held && IndexOf(handle) < held->size()) held->set(IndexOf(handle));
  });
  return count;
}

unsigned KernelHandlesOpened() { return Opened; }

std::string DescribeNewKernelHandles(const TKernelHandleSet& before, unsigned since) {
  std::string text;
  ForEachHandle([&](HANDLE handle) {
    const std::size_t index = IndexOf(handle);
    const bool fresh = index >= before.size() || !before[index] || Origins[index].Serial > since;
    if (fresh) text += DescribeHandle(handle);
  });
  return text;
}

}  // namespace lumora::test
