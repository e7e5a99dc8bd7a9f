// The properties that TControl and TWinControl declare for their descendants to re-publish.

#include "host/core/class_info.h"
#include "host/ui/scrolling_win_control.h"

namespace lumora::host {
namespace {

/// A property that is declared, but not published.
template <class... Accessors>
TProperty Offer(std::wstring_view name, Accessors... accessors) {
  // Passes the accessors on unchanged, be they a getter and a setter or a pointer to a member. It
  // returns the property itself, so Default and StoredIf can be chained to it.
  return Property(name, accessors...).Unpublished();
}

/// How far the parent's scrolling has moved `control`'s children from where they were placed.
TPoint ScrolledBy(const TControl& control) {
  // The cast yields null for a parent that does not scroll and also for no parent at all. Both
  // count as an offset of zero, so callers need not check for a parent.
  const auto* const scrolling = dynamic_cast<const TScrollingWinControl*>(control.GetParent());
  return scrolling ? scrolling->GetScrollPosition() : TPoint{};
}

}  // namespace

// Describes the class in three groups: the properties published for each control, those a
// descendant has to re-publish before they show, and those that merely keep their value. A new
// property belongs in the group that matches what the control does with it.
const TClassInfo& TControl::Class() {
  using Self = TControl;
  // The table is built on the first call and lives until the program ends, so the reference
  // returned stays valid. Left and Top use the designed accessors, which keeps their values
  // independent of scrolling. Color, Font and BiDiMode depend on a condition for being stored, as
  // they may merely repeat the parent's. Setting one of them to a new value turns off its Parent
  // counterpart, so whoever applies both must set the counterpart last, as the order here does.
  static const auto info = DescribeClass<Self, TComponent>(
      L"TControl",
      {
          Property(L"Left", &Self::GetDesignedLeft, &Self::SetDesignedLeft),
          Property(L"Top", &Self::GetDesignedTop, &Self::SetDesignedTop),
          Property(L"Width", &Self::GetWidth, &Self::SetWidth),
          Property(L"Height", &Self::GetHeight, &Self::SetHeight),
          Property(L"Cursor", &Self::GetCursor, &Self::SetCursor).Default(crDefault),
          Property(L"Hint", &Self::Hint),

          Offer(L"Align", &Self::GetAlign, &Self::SetAlign).Default(alNone),
          Offer(L"Anchors", &Self::GetAnchors, &Self::SetAnchors).Default(TAnchors{akLeft, akTop}),
          Offer(L"AutoSize", &Self::GetAutoSize, &Self::SetAutoSize).Default(false),
          Offer(L"BiDiMode", &Self::GetBiDiMode, &Self::SetBiDiMode)
              .StoredIf(&Self::HasOwnBiDiMode),
          Offer(L"Caption", &Self::GetCaption, &Self::SetCaption),
          Offer(L"ClientHeight", &Self::GetClientHeight, &Self::SetClientHeight),
          Offer(L"ClientWidth", &Self::GetClientWidth, &Self::SetClientWidth),
          Offer(L"Color", &Self::GetColor, &Self::SetColor)
              .Default(clWindow)
              .StoredIf(&Self::HasOwnColor),
          SubObject(L"Constraints", &Self::GetConstraints).Unpublished(),
          Offer(L"Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true),
          SubObject(L"Font", &Self::GetFont).Unpublished().StoredIf(&Self::HasOwnFont),
          Offer(L"ParentBiDiMode", &Self::GetParentBiDiMode, &Self::SetParentBiDiMode)
              .Default(true),
          Offer(L"ParentColor", &Self::GetParentColor, &Self::SetParentColor).Default(true),
          Offer(L"ParentFont", &Self::GetParentFont, &Self::SetParentFont).Default(true),
          Offer(L"StyleElements", &Self::GetStyleElements, &Self::SetStyleElements)
              .Default(TStyleElements{seFont, seClient, seBorder}),
          Offer(L"StyleName", &Self::GetStyleName, &Self::SetStyleName),
          Offer(L"Text", &Self::GetText, &Self::SetText),
          Offer(L"Visible", &Self::GetVisible, &Self::SetVisible).Default(true),
          Offer(L"OnClick", &Self::OnClick),
          Offer(L"OnDblClick", &Self::OnDblClick),
          Offer(L"OnMouseDown", &Self::OnMouseDown),
          Offer(L"OnMouseEnter", &Self::OnMouseEnter),
          Offer(L"OnMouseLeave", &Self::OnMouseLeave),
          Offer(L"OnMouseMove", &Self::OnMouseMove),
          Offer(L"OnMouseUp", &Self::OnMouseUp),
          Offer(L"OnResize", &Self::OnResize),

          // Stored, and nothing more.
          Offer(L"Ctl3D", &Self::Ctl3D).Default(true),
          Offer(L"DockSite", &Self::DockSite).Default(false),
          Offer(L"DragCursor", &Self::DragCursor).Default(crDrag),
          Offer(L"DragKind", &Self::DragKind).Default(dkDrag),
          Offer(L"DragMode", &Self::DragMode).Default(dmManual),
          Offer(L"ParentCtl3D", &Self::ParentCtl3D).Default(true),
          Offer(L"ParentShowHint", &Self::ParentShowHint).Default(true),
          Offer(L"PopupMenu", &Self::PopupMenu),
          Offer(L"ShowHint", &Self::ShowHint).Default(false),
          SubObject(L"Touch", &Self::GetTouch).Unpublished(),
          Offer(L"OnAlignInsertBefore", &Self::OnAlignInsertBefore),
          Offer(L"OnAlignPosition", &Self::OnAlignPosition),
          Offer(L"OnCanResize", &Self::OnCanResize),
          Offer(L"OnContextPopup", &Self::OnContextPopup),
          Offer(L"OnDockDrop", &Self::OnDockDrop),
          Offer(L"OnDockOver", &Self::OnDockOver),
          Offer(L"OnDragDrop", &Self::OnDragDrop),
          Offer(L"OnDragOver", &Self::OnDragOver),
          Offer(L"OnEndDock", &Self::OnEndDock),
          Offer(L"OnEndDrag", &Self::OnEndDrag),
          Offer(L"OnGesture", &Self::OnGesture),
          Offer(L"OnGetSiteInfo", &Self::OnGetSiteInfo),
          Offer(L"OnStartDock", &Self::OnStartDock),
          Offer(L"OnStartDrag", &Self::OnStartDrag),
          Offer(L"OnUnDock", &Self::OnUnDock),
      });
  return info;
}

// Adds back what scrolling took away: a control placed at 100 stands at 70 once the parent has
// scrolled by 30, and still reads as 100.
int TControl::GetDesignedLeft() const { return GetLeft() + ScrolledBy(*this).X; }

// The exact inverse of GetDesignedLeft: setting 100 while the parent is scrolled by 30 moves the
// control to 70. The two must change together, or reading a value and writing it back would shift
// the control.
void TControl::SetDesignedLeft(int left) { SetLeft(left - ScrolledBy(*this).X); }

// Top works the same way with the vertical offset. A control placed at 50 stands at -150 after
// scrolling by 200, and -150 + 200 gives 50 again.
int TControl::GetDesignedTop() const { return GetTop() + ScrolledBy(*this).Y; }

// Takes the scroll position at the time of the call, so the value given is a place in the scrolled
// content, not in the visible part.
void TControl::SetDesignedTop(int top) { SetTop(top - ScrolledBy(*this).Y); }

// Names TControl as the base, so the table holds just what controls with a window add: padding,
// tab order, focus and keyboard events.
const TClassInfo& TWinControl::Class() {
  using Self = TWinControl;
  // Nothing here is published, so a descendant that wants TabStop or OnKeyDown to show has to
  // re-publish it. Like the table of TControl, this one is built once, on the first call.
  static const auto info = DescribeClass<Self, TControl>(
      L"TWinControl", {
                          SubObject(L"Padding", &Self::GetPadding).Unpublished(),
                          Offer(L"TabOrder", &Self::GetTabOrder, &Self::SetTabOrder).Default(-1),
                          Offer(L"TabStop", &Self::GetTabStop, &Self::SetTabStop).Default(false),
                          Offer(L"OnEnter", &Self::OnEnter),
                          Offer(L"OnExit", &Self::OnExit),
                          Offer(L"OnKeyDown", &Self::OnKeyDown),
                          Offer(L"OnKeyPress", &Self::OnKeyPress),
                          Offer(L"OnKeyUp", &Self::OnKeyUp),
                      });
  return info;
}

}  // namespace lumora::host
