#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/scope_guard.h"

namespace lumora::host {

class TComponent;

using TBytes = std::vector<std::uint8_t>;
using TLines = std::vector<std::wstring>;

/// How one piece of an object's data gets into and out of a form file.
template <class T>
struct TStoredData {
  std::wstring_view Name;
  /// Whether there is anything to write.
  bool HasData = true;
  std::function<void(const T&)> Read;
  std::function<T()> Write;
};

/// What TPersistent::DefineProperties describes its data to, for reading and for writing alike.
class TFiler : TImmovable {
 public:
  virtual void DefineInteger(const TStoredData<int>& data) = 0;
  virtual void DefineStrings(const TStoredData<TLines>& data) = 0;
  /// A list of whole numbers, such as `(700 484)`; a filer that has no use for one may leave it.
  virtual void DefineIntegers(const TStoredData<std::vector<int>>& /*data*/) {}
  virtual void DefineBinary(const TStoredData<TBytes>& data) = 0;

 protected:
  ~TFiler() = default;
};

/// The reading of one component from a form file, as TComponent::ReadState sees it.
class TReader : TImmovable {
 public:
  /// The component inside which this one is stored; null for the root.
  virtual TComponent* GetParent() const = 0;
  /// Whether the file names the component `inherited`: it was there before, and the reading
  /// changes only what the file names, keeping the children and items that it has.
  virtual bool IsInherited() const = 0;
  /// Reads the component's properties, then its child components.
  virtual void ReadData() = 0;

 protected:
  ~TReader() = default;
};

}  // namespace lumora::host
