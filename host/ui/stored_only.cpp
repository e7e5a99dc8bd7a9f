/*
 * Describes the touch settings for publishing; the declared defaults match what a new
 * TTouchManager holds: no gestures, and ParentTabletOptions true.
 */
#include "host/ui/stored_only.h"

#include "host/core/class_info.h"

namespace lumora::host {

const TClassInfo& TTouchManager::Class() {
  static const auto info = DescribeClass<TTouchManager, TPersistent>(
      L"TTouchManager",
      {
          Property(L"InteractiveGestures", &TTouchManager::InteractiveGestures)
              .Default(TSet<TInteractiveGesture>{}),
          Property(L"ParentTabletOptions", &TTouchManager::ParentTabletOptions).Default(true),
      });
  return info;
}

}  // namespace lumora::host
