/*
 * Paints the column header of a list view, using the header child window as its surface. Paint
 * draws the sections in the order in which they are displayed and then fills the strip to the
 * right of the last one. Without a header window it draws nothing.
 */
#include "host/ui/styles/list_view_style_hook.h"

#include <vsstyle.h>

#include <algorithm>
#include <array>
#include <vector>

#include "host/ui/standard/common_controls.h"

namespace lumora::host {
namespace {

std::vector<int> DisplayOrder(HWND header) {
  // The count is -1 on failure, which as a size would be enormous.
  std::vector<int> order(std::max<LRESULT>(0, Send(header, HDM_GETITEMCOUNT)));
  if (!order.empty()) Send(header, HDM_GETORDERARRAY, order.size(), AsLParam(order.data()));
  return order;
}

std::wstring SectionText(HWND header, int index) {
  // Holds up to 255 characters and the terminator; longer text is cut. It starts zeroed, so a
  // failed request gives an empty text.
  std::array<wchar_t, 256> text{};
  HDITEMW item{};
  item.mask = HDI_TEXT;
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  Send(header, HDM_GETITEMW, index, AsLParam(&item));
  return text.data();
}

}  // namespace

// Not LVM_GETHEADER: that message would come back through this hook.
HWND TListViewStyleHook::GetSurface() const {
  return GetHandle() ? FindWindowExW(GetHandle(), nullptr, WC_HEADERW, nullptr) : nullptr;
}

void TListViewStyleHook::DrawHeaderSection(TCanvas& canvas, const TRect& rect, int index,
                                           std::wstring_view text, bool pressed) {
  const TCustomStyleServices& style = GetServices();
  style.DrawElement(canvas.GetHandle(),
                    {teHeader, HP_HEADERITEM, pressed ? HIS_PRESSED : HIS_NORMAL}, rect);
  // An index of -1 stands for the strip after the last section, which has no text.
  if (index < 0) return;
  DrawLine(canvas, text, rect.Inflated(-Scaled(6, GetPPI(), DefaultPPI), 0),
           style.GetSystemColor(clBtnText), DT_NOPREFIX | DT_END_ELLIPSIS);
}

void TListViewStyleHook::Paint(HDC dc) {
  const HWND header = GetSurface();
  if (!header) return;
  TCanvas canvas(dc);
  TRect rest = GetSurfaceRect();
  rest.Right += 2;  // Its divider falls outside.
  for (const int index : DisplayOrder(header)) {
    RECT section{};
    Send(header, HDM_GETITEMRECT, index, AsLParam(&section));
    DrawHeaderSection(canvas, FromSystem(section), index, SectionText(header, index), false);
    // Moves past the section just drawn. On a surface 300 wide with sections ending at 100 and
    // 220, the strip runs from 220 to 302; sections that reach 302 or beyond leave it empty.
    rest.Left = std::max<int>(rest.Left, section.right);
  }
  if (!rest.IsEmpty()) DrawHeaderSection(canvas, rest, -1, {}, false);
}

}  // namespace lumora::host
