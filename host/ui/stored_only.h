#pragma once

#include "host/core/component.h"
#include "host/ui/control_types.h"

namespace lumora::host {

LU_ENUM(TDragKind, dkDrag, dkDock);
LU_ENUM(TDragMode, dmManual, dmAutomatic);
LU_ENUM(TInteractiveGesture, igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap);

/// A control's touch settings, which are only stored.
class LU_HOST_API TTouchManager : public TPersistent {
  LU_CLASS
 public:
  TSet<TInteractiveGesture> InteractiveGestures;
  bool ParentTabletOptions = true;
};

/// The properties of controls that go into and out of form files and have no effect: dragging,
/// docking, touch, pop-up menus, tool tips, the 3-D look and custom alignment (so an alCustom
/// control stays where it is). The host's classes publish them where the class library does,
/// through the runs in standard/usual_properties.h.
struct TStoredOnlyProperties {
  std::wstring Hint;
  bool ShowHint = false;
  bool ParentShowHint = true;
  bool Ctl3D = true;
  bool ParentCtl3D = true;
  bool DockSite = false;
  TCursor DragCursor = crDrag;
  TDragKind DragKind = dkDrag;
  TDragMode DragMode = dmManual;
  TWeak<TComponent> PopupMenu;
  TTouchManager Touch;

  TStoredEvent OnAlignInsertBefore;
  TStoredEvent OnAlignPosition;
  TStoredEvent OnCanResize;
  TStoredEvent OnContextPopup;
  TStoredEvent OnDockDrop;
  TStoredEvent OnDockOver;
  TStoredEvent OnDragDrop;
  TStoredEvent OnDragOver;
  TStoredEvent OnEndDock;
  TStoredEvent OnEndDrag;
  TStoredEvent OnGesture;
  TStoredEvent OnGetSiteInfo;
  TStoredEvent OnStartDock;
  TStoredEvent OnStartDrag;
  TStoredEvent OnUnDock;

  TTouchManager& GetTouch() { return Touch; }
};

}  // namespace lumora::host
