#pragma once

#include <memory>
#include <utility>

#include "host/core/event.h"
#include "host/core/object.h"
#include "host/graphics/handles.h"

namespace lumora::host {

/// What fonts, pens and brushes have in common: settings, and a system object made from them.
class LU_HOST_API TDrawingTool : public TPersistent {
  LU_CLASS
 public:
  /// Fires after a setting has really changed.
  TNotifyEvent OnChange;

  /// The system object for the present settings, made on demand. It outlives the next change, and
  /// the tool itself, for as long as the result is kept.
  std::shared_ptr<void> ShareHandle() const;

 protected:
  /// Makes a system object that the caller owns.
  virtual HGDIOBJ MakeHandle() const = 0;

  /// Stores `value`; if it is a new one, lets go of the system object and fires OnChange.
  template <class T>
  void Change(T& setting, T value) {
    if (setting == value) return;
    setting = std::move(value);
    FHandle.reset();
    OnChange(this);
  }

 private:
  mutable std::shared_ptr<void> FHandle;
};

}  // namespace lumora::host
