#include "host/core/object.h"

#include <atomic>

#include "host/core/class_info.h"
#include "host/core/exceptions.h"

namespace lumora::host {
namespace {

std::atomic<std::ptrdiff_t> Lifetimes = 0;

/// Allocates the blocks behind weak references, and counts those that are kept.
template <class T>
struct TLifetimeAllocator {
  using value_type = T;
  TLifetimeAllocator() = default;
  template <class U>
  TLifetimeAllocator(const TLifetimeAllocator<U>& /*other*/) {}  // NOLINT: rebinding converts.
  T* allocate(std::size_t count) {
    T* const block = std::allocator<T>().allocate(count);
    ++Lifetimes;
    return block;
  }
  void deallocate(T* block, std::size_t count) noexcept {
    --Lifetimes;
    std::allocator<T>().deallocate(block, count);
  }
  template <class U>
  bool operator==(const TLifetimeAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace

std::ptrdiff_t LiveLifetimes() { return Lifetimes; }

TObject::~TObject() = default;

const TClassInfo& TObject::Class() {
  static const TClassInfo info(L"TObject", nullptr, nullptr, {});
  return info;
}

std::wstring_view TObject::ClassName() const { return ClassType().GetName(); }

std::weak_ptr<void> TObject::GetLifetime() const {
  if (!FLifetime && !FLifetimeEnded)
    FLifetime = std::allocate_shared<char>(TLifetimeAllocator<char>());
  return FLifetime;
}

void TObject::EndLifetime() noexcept {
  FLifetimeEnded = true;
  FLifetime.reset();
}

const TClassInfo& TPersistent::Class() {
  static const auto info = DescribeClass<TPersistent, TObject>(L"TPersistent");
  return info;
}

void TPersistent::Assign(const TPersistent& source) { source.AssignTo(*this); }

void TPersistent::AssignTo(TPersistent& dest) const {
  throw EConvertError(L"Cannot assign a " + std::wstring(ClassName()) + L" to a " +
                      std::wstring(dest.ClassName()));
}

void TPersistent::DefineProperties(TFiler& /*filer*/) {}

}  // namespace lumora::host
