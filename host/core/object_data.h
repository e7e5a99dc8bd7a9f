#pragma once

// The data that an object defines beside its published properties (TPersistent::DefineProperties),
// as form files hold them. Reading, writing and the undo of a failed reading all go through here,
// so that they agree on what each piece is, and on what "no data" is.

#include <string>
#include <string_view>
#include <vector>

#include "host/core/form_file/syntax.h"
#include "host/core/object.h"

namespace lumora::host {

/// One piece of an object's data, as it is now.
struct TDatum {
  std::wstring Name;
  /// What it holds, or, where it holds nothing, the empty literal of its kind: 0, an empty list
  /// or empty bytes. Reading that literal gives the piece nothing again.
  form_file::TValue Value;
  /// Whether it holds anything, and so is written for an object that is made anew.
  bool HasData = false;
};

/// The pieces of data that `object` defines, in its order.
std::vector<TDatum> DataOf(TPersistent& object);

/// Reads `value` into the piece of `object`'s data that has that name. Raises EReadError for a
/// name that the object defines no piece of, and for a value of another kind than the piece's.
void ReadDatum(TPersistent& object, std::wstring_view name, const form_file::TValue& value);

/// Raises EReadError: `object` has no property, and no data, of that name.
[[noreturn]] void RefuseUnknown(const TPersistent& object, std::wstring_view name);

}  // namespace lumora::host
