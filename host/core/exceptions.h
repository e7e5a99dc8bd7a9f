#pragma once

#include <exception>
#include <memory>
#include <source_location>
#include <string>

#include "host/core/api.h"

namespace lumora::host {

/// The base of everything the host layer and the package raise.
class LU_HOST_API Exception : public std::exception {
 public:
  explicit Exception(std::wstring message);

  const std::wstring& GetMessage() const noexcept;
  /// The message in UTF-8.
  const char* what() const noexcept override;

 private:
  struct TText;
  std::shared_ptr<const TText> FText;  // Shared, so that copying an exception cannot throw.
};

#define LU_EXCEPTION(Name, Base) \
  class Name : public Base {     \
   public:                       \
    using Base::Base;            \
  }

/// An internal consistency check did not hold.
LU_EXCEPTION(EAssertionFailed, Exception);
/// A component's name is malformed or taken.
LU_EXCEPTION(EComponentError, Exception);
/// A text or an object cannot be converted to what was asked for.
LU_EXCEPTION(EConvertError, Exception);
/// An object is not of the class it must be.
LU_EXCEPTION(EInvalidCast, Exception);
/// A picture's data is damaged or of an unknown format.
LU_EXCEPTION(EInvalidGraphic, Exception);
/// The object cannot do that in its present state.
LU_EXCEPTION(EInvalidOperation, Exception);
/// An index lies outside its list.
LU_EXCEPTION(EListError, Exception);
/// The system refused a window, a graphics object or a timer.
LU_EXCEPTION(EOutOfResources, Exception);
/// A module lacks the named resource.
LU_EXCEPTION(EResNotFound, Exception);
LU_EXCEPTION(EStreamError, Exception);
LU_EXCEPTION(EFOpenError, EStreamError);
LU_EXCEPTION(EReadError, EStreamError);
LU_EXCEPTION(EWriteError, EStreamError);

/// Raises EAssertionFailed with the caller's source path and line unless `condition` holds.
LU_HOST_API void Assert(bool condition,
                        std::source_location where = std::source_location::current());

/// Raises EListError unless 0 <= index < count; gives the index as a container wants it.
LU_HOST_API std::size_t CheckedIndex(int index, std::size_t count);

}  // namespace lumora::host
