#pragma once

#include <memory>
#include <string>

#include "host/graphics/graphic.h"

namespace lumora::host {

class TBitmap;

/// Holds a graphic of any class, or none. Whatever fails to load leaves it as it was.
class LU_HOST_API TPicture : public TPersistent {
  LU_CLASS
 public:
  /// Fires last when the graphic changes or is replaced, so its handler may free the picture.
  TNotifyEvent OnChange;

  /// Copies a graphic, or another picture's.
  void Assign(const TPersistent& source) override;
  /// Gives a graphic the picture's image.
  void AssignTo(TPersistent& dest) const override;
  /// Stores `Data`: a byte with the length of the graphic's class name, that name, and the
  /// graphic's own `Data`.
  void DefineProperties(TFiler& filer) override;

  /// Null when there is none.
  TGraphic* GetGraphic() const { return FGraphic.get(); }
  /// Takes a copy of `graphic`; null clears the picture.
  void SetGraphic(const TGraphic* graphic);
  /// The graphic as a bitmap: one of another class, or none, is first replaced by a bitmap of it.
  TBitmap& GetBitmap();
  void Clear() { SetGraphic(nullptr); }

  /// Whether there is no graphic, or an empty one.
  bool IsEmpty() const { return !FGraphic || FGraphic->IsEmpty(); }
  int GetWidth() const { return FGraphic ? FGraphic->GetWidth() : 0; }
  int GetHeight() const { return FGraphic ? FGraphic->GetHeight() : 0; }

  /// The contents decide the graphic's class, and failing that the extension.
  void LoadFromFile(const std::wstring& fileName);
  /// Reads from the stream's position to its end.
  void LoadFromStream(TStream& stream);
  /// Saves in the graphic's own format. Raises EInvalidOperation when there is no graphic.
  void SaveToFile(const std::wstring& fileName) const;

 private:
  void Hold(std::unique_ptr<TGraphic> graphic);
  void Replace(std::unique_ptr<TGraphic> graphic);
  void ReadData(TByteView data);
  TBytes WriteData() const;

  std::unique_ptr<TGraphic> FGraphic;
};

}  // namespace lumora::host
