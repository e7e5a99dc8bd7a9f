#include "host/ui/standard/memo.h"

#include "host/core/class_info.h"

namespace lumora::host {

const TClassInfo& TCustomMemo::Class() {
  using Self = TCustomMemo;
  static const auto info = DescribeClass<Self, TCustomEdit>(
      L"TCustomMemo",
      {
          SubObject(L"Lines", &Self::GetLines),
          Property(L"ScrollBars", &Self::GetScrollBars, &Self::SetScrollBars).Default(ssNone),
          Property(L"WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(true),
      });
  return info;
}

TCustomMemo::TCustomMemo() {
  SetSize(185, 89);
  FLines.OnChange = {this, &TCustomMemo::LinesChanged};
}

void TCustomMemo::SetScrollBars(TScrollStyle bars) {
  if (std::exchange(FScrollBars, bars) != bars) RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool wrap) {
  if (std::exchange(FWordWrap, wrap) != wrap) RecreateWnd();
}

void TCustomMemo::TextStored() {
  const TScopedValue splitting(FSplittingText, true);
  FLines.SetText(GetText());
}

void TCustomMemo::LinesChanged(TObject* /*sender*/) {
  if (FSplittingText) return;
  const TPin pin(*this);
  const LRESULT topLine = Tell(EM_GETFIRSTVISIBLELINE);
  SetText(FLines.GetText());
  Tell(EM_LINESCROLL, 0, topLine - Tell(EM_GETFIRSTVISIBLELINE));
}

void TCustomMemo::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  if (FWordWrap) params.Style &= ~ES_AUTOHSCROLL;
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) params.Style |= WS_HSCROLL;
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) params.Style |= WS_VSCROLL;
}

void TCustomMemo::DefaultHandler(TMessage& message) {
  // The system would answer Escape by closing the parent window, even if that is a panel.
  if (message.Msg == WM_KEYDOWN && message.WParam == VK_ESCAPE) return;
  TCustomEdit::DefaultHandler(message);
  if (message.Msg != WM_GETDLGCODE) return;
  message.Result &= ~DLGC_WANTTAB;
  if (message.WParam == VK_ESCAPE) message.Result &= ~DLGC_WANTALLKEYS;
}

const TClassInfo& TMemo::Class() {
  static const auto info = DescribeClass<TMemo, TCustomMemo>(L"TMemo");
  return info;
}

}  // namespace lumora::host
