#pragma once

#include <utility>

#include "host/core/object.h"
#include "host/core/weak.h"

namespace lumora::host {

/// The base of components and collection items: objects that others must hear about when they
/// come and go, which needs the whole object and so cannot be left to constructors and destructors.
///
/// They are made by Create (components) or by their collection (items), and ended by Free.
/// A constructor sets up the object's own fields and a destructor releases them; whatever
/// concerns the owner, a window or an event goes into AfterConstruction and BeforeDestruction.
class LU_HOST_API TManaged : public TPersistent {
 public:
  /// Announces the end, undoes the object's ties, clears the weak references to it and deletes
  /// it. Safe at any time: from the object's own handlers, and again while it is under way.
  void Free() noexcept;
  /// Whether Free has been called.
  bool IsFreeing() const { return FFreeing; }

 protected:
  TManaged() = default;
  ~TManaged() override = default;

  /// Runs when the object is complete and has joined its owner. If it raises, the object is freed.
  virtual void AfterConstruction() {}
  /// Runs first in Free, with all ties intact. An exception from it goes to the application.
  virtual void BeforeDestruction() {}
  /// The host's part of Free: leaves the owner, and frees the window and what the object owns.
  virtual void Detach() noexcept {}

  /// Runs `join`, which enters the new `object` into its owner, and then AfterConstruction.
  template <class Join>
  static void Complete(TManaged& object, Join&& join);

 private:
  friend class TPin;

  int FPins = 0;
  bool FFreeing = false;
};

/// Puts off the deletion, and only the deletion, of an object that is freed meanwhile.
///
/// The host pins a control while it handles a message, so that the code still running in it works
/// on an inert object and not on freed memory. Whether the object was freed is a TWeak's to say.
class LU_HOST_API TPin : TImmovable {
 public:
  explicit TPin(TManaged& object) : FObject(object) { ++FObject.FPins; }
  ~TPin();

 private:
  TManaged& FObject;
};

template <class Join>
void TManaged::Complete(TManaged& object, Join&& join) {
  const TPin pin(object);
  try {
    join();
    object.AfterConstruction();
  } catch (...) {
    object.Free();
    throw;
  }
}

/// Frees a component at the end of a scope, unless it is gone by then.
template <class T>
class TOwned {
 public:
  TOwned() = default;
  explicit TOwned(T* object) : FObject(object) {}
  TOwned(TOwned&& other) noexcept : FObject(std::exchange(other.FObject, {})) {}
  TOwned& operator=(TOwned other) noexcept {
    std::swap(FObject, other.FObject);
    return *this;
  }
  ~TOwned() { Reset(); }

  T* Get() const { return FObject; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  /// Frees the object now.
  void Reset() noexcept {
    if (T* const object = Release()) object->Free();
  }
  /// Gives the object up without freeing it.
  T* Release() noexcept { return std::exchange(FObject, {}); }

 private:
  TWeak<T> FObject;
};

}  // namespace lumora::host
