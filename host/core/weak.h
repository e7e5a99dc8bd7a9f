#pragma once

#include <memory>

namespace lumora::host {

/// A pointer to a TObject that becomes null when the object goes, whoever owns it.
///
/// It is the type of every reference that is not an ownership. It also tells code that has fired
/// an event or pumped messages whether its object is still there:
///
///     const TWeak self(this);
///     OnChange(this);
///     if (self) Invalidate();
template <class T>
class TWeak {
 public:
  TWeak() = default;
  TWeak(T* object)  // NOLINT(google-explicit-constructor): it stands in for a pointer.
      : FObject(object), FLifetime(object ? object->GetLifetime() : std::weak_ptr<void>()) {}

  T* Get() const { return FLifetime.expired() ? nullptr : FObject; }
  operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return Get(); }

 private:
  T* FObject = nullptr;
  std::weak_ptr<void> FLifetime;
};

}  // namespace lumora::host
