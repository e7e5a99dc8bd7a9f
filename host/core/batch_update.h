#pragma once

#include "host/core/callback_boundary.h"
#include "host/core/weak.h"

namespace lumora::host {

/// Runs `changes` between the BeginUpdate and the EndUpdate of `object`, which they may free.
/// It is no scope guard because EndUpdate fires events, and so may raise.
template <class T, class Changes>
void BatchUpdate(T& object, Changes&& changes) {
  const TWeak<T> alive(&object);
  object.BeginUpdate();
  try {
    if (alive) changes();
  } catch (...) {
    if (alive) ReportExceptions([&] { object.EndUpdate(); });
    throw;
  }
  if (alive) object.EndUpdate();
}

}  // namespace lumora::host
