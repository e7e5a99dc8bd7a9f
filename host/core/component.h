#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/geometry.h"
#include "host/core/managed.h"
#include "host/core/set.h"

namespace lumora::host {

class TReader;

enum TComponentStateItem {
  csLoading,     ///< From the start of reading until EndLoading.
  csReading,     ///< While the component's own text in the form file is read.
  csDestroying,  ///< From the start of the Free of the component or of its owner.
  csDesigning,   ///< The component lies on a form in a designer.
  /// Its owner's class made it, or, for a root, its class's form files did; the form file that
  /// WriteComponent writes names it `inherited`.
  csInherited,
};
using TComponentState = TSet<TComponentStateItem>;

enum TComponentStyleItem { csInheritable };
using TComponentStyle = TSet<TComponentStyleItem>;

enum TOperation { opInsert, opRemove };

/// A named object that is owned by another component, or by nobody, and stored in form files.
class LU_HOST_API TComponent : public TManaged {
  LU_CLASS
 public:
  using TGetChildProc = std::function<void(TComponent&)>;

  TComponent() = default;

  /// Completes a component fresh from its constructor. Create and CreateComponent call it.
  static void Adopt(TComponent& component, TComponent* owner);

  const std::wstring& GetName() const { return FName; }
  /// Raises EComponentError unless the name is empty or an identifier new to the owner.
  virtual void SetName(std::wstring_view name);
  int GetTag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }

  TComponent* GetOwner() const override { return FOwner; }
  /// The owned components, oldest first. Free frees them from the last to the first.
  const std::vector<TComponent*>& GetComponents() const { return FComponents; }
  /// The owned component of that name, in any case, or null.
  TComponent* FindComponent(std::wstring_view name) const;
  /// The owned component without a name that this one's class made at that place among its own,
  /// though some made before it have been freed since. While the class has marked none as its own
  /// (see MarkInherited), the one at that place among the owned ones. Null if there is none.
  TComponent* FindUnnamed(int place) const;

  TComponentState GetComponentState() const;
  bool IsLoading() const { return FState.Contains(csLoading); }
  bool IsDesigning() const { return FState.Contains(csDesigning); }
  bool IsDestroying() const;
  /// Puts the component and all it owns, now or later, into design mode or out of it.
  void SetDesigning(bool designing);
  TComponentStyle GetComponentStyle() const { return FComponentStyle; }

  /// Has `listener` notified of this component's removal, even if they have different owners.
  void FreeNotification(TComponent& listener);
  /// Tells of a component that joins or leaves; passes the news on to the owned components.
  virtual void Notification(TComponent& component, TOperation operation);

  // What form files ask of a component.

  /// Whether the component is stored inside another one, and not directly inside its owner.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent);
  /// Hands `proc` each component that is stored inside this one, in the form file of `root`.
  virtual void GetChildren(const TGetChildProc& proc, TComponent& root);
  /// The owner for the children that are read; null stands for the root.
  virtual TComponent* GetChildOwner() { return nullptr; }
  /// Marks the component as loading, until EndLoading.
  void BeginLoading() { FState.Include(csLoading); }
  /// Ends a reading, the one way for both of its outcomes: Loaded if it succeeded, while the
  /// component is still marked; then the mark comes off, and LoadingEnded runs. A reading that
  /// failed has put back first the values that it had replaced.
  void EndLoading(bool succeeded);
  /// Marks the component as made by its owner's class, which every instance of it has (see
  /// ReadClassResources), and notes its place among its owner's components now, if it is the
  /// first time.
  void MarkInherited();
  /// The place that MarkInherited noted, which stays the component's when others go; -1 for a
  /// component that its owner's class did not make.
  int GetClassPlace() const { return FClassPlace; }
  /// Reads the component, through ReadState, while it is marked as being read.
  void Read(TReader& reader);
  /// What a reading that succeeded means, beyond what LoadingEnded does after any reading: such as
  /// a form's OnCreate. It runs when the whole file is read and all references are resolved, while
  /// the component is still marked as loading. A class that says so wants it called for one that
  /// is made in code.
  virtual void Loaded() {}
  /// What puts back, for a reading that fails, how the components inside this one are arranged
  /// now: the controls' order in front of each other and in the tab order, which has the focus,
  /// and which have no window. Those that lie elsewhere by then keep their places there. Null if
  /// there is nothing.
  virtual std::function<void()> KeepArrangement() { return {}; }
  /// Stores the place of a non-visual component's icon in a designer, as "Left" and "Top".
  void DefineProperties(TFiler& filer) override;

 protected:
  ~TComponent() override;

  virtual void ReadState(TReader& reader);
  /// Brings up to date what the component keeps up only while it is not loading, at the end of
  /// every reading, whether it succeeded or failed (see EndLoading): whatever must follow any
  /// reading belongs here, and not in Loaded.
  virtual void LoadingEnded() {}
  void Detach() noexcept override;

  TComponentStyle FComponentStyle{csInheritable};

 private:
  void InsertComponent(TComponent& component);
  void FreeComponents() noexcept;
  /// Takes `component`, and those that are gone, out of `components`.
  static void RemoveFrom(std::vector<TWeak<TComponent>>& components, const TComponent& component);

  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  std::vector<TWeak<TComponent>> FListeners;
  std::vector<TWeak<TComponent>> FListenedTo;  // Those whose FListeners hold this one.
  std::wstring FName;
  int FTag = 0;
  int FClassPlace = -1;
  TPoint FDesignPosition;
  TComponentState FState;
};

/// Makes a component, which lives until it or its `owner` is freed. Its class is described first,
/// if this is the first of its class: asking a component's class then takes nothing, whenever
/// that comes.
template <class T, class... Args>
T* Create(TComponent* owner, Args&&... args) {
  T::Class();
  T* const component = new T(std::forward<Args>(args)...);
  const TWeak<T> made(component);
  TComponent::Adopt(*component, owner);
  return made;
}

/// Makes a component that has no owner but the result.
template <class T, class... Args>
TOwned<T> CreateOwned(Args&&... args) {
  return TOwned<T>(Create<T>(nullptr, std::forward<Args>(args)...));
}

/// Makes a component of a class known at run time; raises EInvalidCast for any other class.
LU_HOST_API TComponent* CreateComponent(const TClassInfo& type, TComponent* owner);

/// A copy of a list to walk while its members may be freed: skip the entries that are null.
template <class T>
std::vector<TWeak<T>> Snapshot(const std::vector<T*>& objects) {
  return {objects.begin(), objects.end()};
}

}  // namespace lumora::host
