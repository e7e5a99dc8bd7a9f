#pragma once

#include <vector>

#include "host/core/event.h"
#include "host/core/object.h"
#include "host/core/weak.h"

namespace lumora::host {

/// Hears of the changes of the image list or image collection that it is registered with.
/// Either side may go first, also from inside OnChange.
class LU_HOST_API TChangeLink : public TObject {
 public:
  /// What OnChange is told is the sender. Registering sets it, and unregistering clears it.
  TObject* GetSender() const { return FSender; }

  /// Fires OnChange with the sender.
  virtual void Change();

  TNotifyEvent OnChange;

 private:
  friend class TChangeLinks;

  TWeak<TObject> FSender;
  TWeak<TObject> FRegisteredWith;
};

/// The links that are registered with one sender.
class LU_HOST_API TChangeLinks {
 public:
  explicit TChangeLinks(TObject& sender) : FSender(sender) {}

  /// A link has one sender at a time: this takes it from its former one.
  void Register(TChangeLink& link);
  void Unregister(TChangeLink& link);
  /// Tells the links in the order of their registration. A handler may free the sender.
  void Notify() const;

 private:
  TObject& FSender;
  std::vector<TWeak<TChangeLink>> FLinks;
};

}  // namespace lumora::host
