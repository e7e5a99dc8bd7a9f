#pragma once

#include "host/graphics/graphic.h"
#include "host/graphics/handles.h"

namespace lumora::host {

/// A system icon; its file format is ICO. Of a file's images it shows the one that is nearest to
/// the system's icon size, and it saves them all.
class LU_HOST_API TIcon : public TGraphic {
  LU_CLASS
 public:
  void Assign(const TPersistent& source) override;

  int GetWidth() const override { return FSize.Width; }
  int GetHeight() const override { return FSize.Height; }
  bool GetTransparent() const override { return true; }

  /// Still the icon's own; null when empty.
  HICON GetHandle() const { return FHandle.Get(); }
  void SetHandle(TIconHandle handle);

  void Draw(TCanvas& canvas, const TRect& rect) const override;
  void Clear() override { SetHandle({}); }

  static bool Recognizes(TByteView bytes);
  void LoadFromBytes(TByteView bytes) override;
  TBytes SaveToBytes() const override;

 private:
  void Replace(TIconHandle handle, TBytes file);

  TIconHandle FHandle;
  TSize FSize;
  TBytes FFile;  // Empty for an icon that came as a handle.
};

}  // namespace lumora::host
