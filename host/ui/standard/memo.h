#pragma once

#include "host/core/strings.h"
#include "host/ui/standard/edit.h"

namespace lumora::host {

LU_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth);

/// An edit control for several lines. It keeps Enter, and leaves Tab and Escape to the form.
class LU_HOST_API TCustomMemo : public TCustomEdit {
  LU_CLASS
 public:
  TCustomMemo();

  /// The Text, cut at its line breaks; wrapping makes no lines.
  TStrings& GetLines() { return FLines; }
  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle bars);
  /// Has no effect while there is a horizontal scroll bar.
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool wrap);

 protected:
  void TextStored() override;
  void CreateParams(TCreateParams& params) override;
  void DefaultHandler(TMessage& message) override;

 private:
  void LinesChanged(TObject* sender);

  TStringList FLines;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FSplittingText = false;
};

/// Lines of text that the user can change.
class LU_HOST_API TMemo : public TCustomMemo {
  LU_CLASS
};

}  // namespace lumora::host
