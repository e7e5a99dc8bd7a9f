#pragma once

#include "host/ui/standard/system_control.h"

namespace lumora::host {

LU_ENUM(TScrollBarKind, sbHorizontal, sbVertical);

/// A scroll bar that stands by itself.
class LU_HOST_API TScrollBar : public TSystemControl {
  LU_CLASS
 public:
  /// Fires when the user or the program has changed Position, but not while a form file is read.
  TNotifyEvent OnChange;

  TScrollBar();

  /// Changing it exchanges Width and Height, except while a form file is read.
  TScrollBarKind GetKind() const { return FKind; }
  void SetKind(TScrollBarKind kind);
  /// A limit that passes the other one takes that along.
  int GetMin() const { return FMin; }
  void SetMin(int min);
  int GetMax() const { return FMax; }
  void SetMax(int max);
  /// Kept between Min and Max. An arrow moves it by 1, and the track by a tenth of the range.
  int GetPosition() const { return FPosition; }
  void SetPosition(int position) { MoveTo(position); }

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void Change() override { OnChange(this); }

 private:
  void MoveTo(std::int64_t position);
  void ShowPosition();
  void Scroll(WORD code);

  int FMin = 0;
  int FMax = 100;
  int FPosition = 0;
  TScrollBarKind FKind = sbHorizontal;
};

}  // namespace lumora::host
