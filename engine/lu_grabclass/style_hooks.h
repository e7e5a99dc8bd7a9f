#pragma once

// The host's style hooks, with their drawing made callable for a capture.

#include <array>

#include "engine/lu_utils/styles.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/styles/combo_style_hooks.h"
#include "host/ui/styles/list_view_style_hook.h"
#include "host/ui/styles/scroll_style_hooks.h"

namespace lumora {

/// The window style of each TComboBoxStyle.
inline constexpr std::array<DWORD, 5> ComboBoxStyles{CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST,
                                                     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                                     CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE};

/// A hook that draws with the style and the resolution that this edition gives the control.
template <class Hook>
class TGrabStyleHook : public Hook {
 public:
  using Hook::Hook;

 protected:
  const TCustomStyleServices& GetServices() const override { return StyleOf(&this->GetControl()); }
  int GetPPI() const override { return StylePPI(this->GetControl()); }
};

/// A scroll bar's hook, which draws the bar of either orientation into a given device context.
class TGrabScrollBarStyleHook : public TGrabStyleHook<TScrollBarStyleHook> {
 public:
  using TGrabStyleHook::TGrabStyleHook;

  void GrabVertDrawScroll(HDC dc) { VertDrawScroll(dc); }
  void GrabHorzDrawScroll(HDC dc) { HorzDrawScroll(dc); }
};

/// The hook of a control that scrolls, with the places and the drawing of its scroll bars.
class TGrabScrollingStyleHook : public TGrabStyleHook<TScrollingStyleHook> {
 public:
  using TGrabStyleHook::TGrabStyleHook;

  TRect GrabVertScrollRect() const { return VertScrollRect(); }
  TRect GrabHorzScrollRect() const { return HorzScrollRect(); }
  using TScrollingStyleHook::DrawHorzScroll;
  using TScrollingStyleHook::DrawScrollBars;
  using TScrollingStyleHook::DrawVertScroll;
};

/// A list view's hook, which draws its header.
class TGrabListViewStyleHook : public TGrabStyleHook<TListViewStyleHook> {
 public:
  using TGrabStyleHook::TGrabStyleHook;

  using TListViewStyleHook::DrawHeaderSection;
  /// Draws all sections; the origin of `dc` is the header's corner.
  void DrawHeader(HDC dc) { Paint(dc); }
};

/// An extended combo box's hook, which draws the box.
class TGrabComboBoxExStyleHook : public TGrabStyleHook<TComboBoxExStyleHook> {
 public:
  using TGrabStyleHook::TGrabStyleHook;

  using TComboBoxExStyleHook::DrawComboBox;
};

/// A combo box's hook, with the parts of the box and the drawing of its items and border.
class TGrabComboBoxStyleHook : public TGrabStyleHook<TComboBoxStyleHook> {
 public:
  using TGrabStyleHook::TGrabStyleHook;

  using TComboBoxStyleHook::ButtonRect;
  using TComboBoxStyleHook::DrawItem;
  using TComboBoxStyleHook::ItemRect;
  using TComboBoxStyleHook::PaintBorder;
  /// The Style of a host combo box; for another control, what its window's style amounts to.
  TComboBoxStyle GetStyle() const;
};

}  // namespace lumora
