#pragma once

#include <utility>

#include "host/core/win32.h"

namespace lumora::host {

/// Owns a system handle, and gives it to a `Deleter` in the end. The null handle means none.
template <class Handle, class Deleter>
class TUniqueHandle {
 public:
  TUniqueHandle() = default;
  explicit TUniqueHandle(Handle handle, Deleter deleter = {})
      : FHandle(handle), FDeleter(std::move(deleter)) {}
  TUniqueHandle(TUniqueHandle&& other) noexcept
      : FHandle(other.Release()), FDeleter(std::move(other.FDeleter)) {}
  TUniqueHandle& operator=(TUniqueHandle&& other) noexcept {
    Reset(other.Release());
    FDeleter = std::move(other.FDeleter);
    return *this;
  }
  ~TUniqueHandle() { Reset(); }

  Handle Get() const { return FHandle; }
  explicit operator bool() const { return FHandle != Handle{}; }

  /// Gives the handle up without closing it.
  Handle Release() noexcept { return std::exchange(FHandle, Handle{}); }
  /// Closes the handle, and takes `handle` in its place.
  void Reset(Handle handle = {}) noexcept {
    const Handle old = std::exchange(FHandle, handle);
    if (old != Handle{} && old != handle) FDeleter(old);
  }

 private:
  Handle FHandle{};
  [[no_unique_address]] Deleter FDeleter{};
};

struct TCloseHandle {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
/// An open file or another kernel object. Never give it INVALID_HANDLE_VALUE.
using TFileHandle = TUniqueHandle<HANDLE, TCloseHandle>;

struct TDestroyWindow {
  void operator()(HWND window) const { DestroyWindow(window); }
};
/// A window that belongs to no control.
using TWindowHandle = TUniqueHandle<HWND, TDestroyWindow>;

struct TFreeLibrary {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
/// A module from LoadLibrary.
using TModuleHandle = TUniqueHandle<HMODULE, TFreeLibrary>;

}  // namespace lumora::host
