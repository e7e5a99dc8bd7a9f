#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "host/core/api.h"
#include "host/core/scope_guard.h"

namespace lumora::host {

class TClassInfo;
class TFiler;

/// Declares, at the top of a class, that it has class information of its own. The source file
/// defines Class() with DescribeClass (host/core/class_info.h).
#define LU_CLASS                                    \
 public:                                            \
  static const ::lumora::host::TClassInfo& Class(); \
  const ::lumora::host::TClassInfo& ClassType() const override { return Class(); }

/// The root class: an object knows its class, and can be referred to weakly (TWeak).
class LU_HOST_API TObject : TImmovable {
 public:
  TObject() = default;
  virtual ~TObject();

  static const TClassInfo& Class();
  virtual const TClassInfo& ClassType() const { return Class(); }
  std::wstring_view ClassName() const;

  /// Expires when the object goes. TWeak is the convenient way to use it.
  std::weak_ptr<void> GetLifetime() const;

 protected:
  /// Clears every weak reference to the object, ahead of its destruction and for good.
  void EndLifetime() noexcept;

 private:
  mutable std::shared_ptr<void> FLifetime;  // Made when first asked for.
  bool FLifetimeEnded = false;
};

/// The blocks that weak references rest on: one for each object that has been referred to weakly
/// and is still there, and one for each gone object that something still refers to. After a
/// component and all its users are freed, it is back where it was.
LU_HOST_API std::ptrdiff_t LiveLifetimes();

/// An object that can be copied from another one and stored in a form file.
class LU_HOST_API TPersistent : public TObject {
  LU_CLASS
 public:
  /// Takes over the contents of `source`. Unless overridden it asks `source` to AssignTo this.
  virtual void Assign(const TPersistent& source);
  /// Gives `dest` this object's contents. Unless overridden it raises EConvertError.
  virtual void AssignTo(TPersistent& dest) const;
  /// Names the stored data that are not published properties.
  virtual void DefineProperties(TFiler& filer);
  /// The object that this one is a part of.
  virtual TPersistent* GetOwner() const { return nullptr; }
};

/// Whether `object` is a T; false for null.
template <class T>
bool Is(const TObject* object) {
  return dynamic_cast<const T*>(object) != nullptr;
}

}  // namespace lumora::host
