#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "host/core/event.h"
#include "host/core/filer.h"
#include "host/core/geometry.h"
#include "host/core/object.h"

namespace lumora::host {

class TCanvas;
class TStream;

using TByteView = std::span<const std::uint8_t>;

/// An image in some format. A class that pictures can hold has a row in graphic_formats.cpp.
class LU_HOST_API TGraphic : public TPersistent {
  LU_CLASS
 public:
  /// Fires last in whatever changes the image, so its handler may free the graphic.
  TNotifyEvent OnChange;

  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
  virtual bool IsEmpty() const { return GetWidth() == 0 || GetHeight() == 0; }
  /// Whether the background is to show through. A format that has its own transparency may
  /// ignore it.
  virtual bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool transparent);

  /// Draws the image stretched to `rect`.
  virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;
  /// Makes the graphic empty.
  virtual void Clear() = 0;

  /// Takes the image from the contents of a file. Bad data raise EInvalidGraphic and change
  /// nothing.
  virtual void LoadFromBytes(TByteView bytes) = 0;
  /// The contents of a file that holds the image.
  virtual TBytes SaveToBytes() const = 0;

  /// Reads from the stream's position to its end.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  void LoadFromFile(const std::wstring& fileName);
  void SaveToFile(const std::wstring& fileName) const;

  /// A bitmap receives the image as it looks on white.
  void AssignTo(TPersistent& dest) const override;
  /// Stores the image as `Data`.
  void DefineProperties(TFiler& filer) override;

  /// Takes the image from the bytes of a stored `Data`: for most classes, the contents of a file.
  /// Bad data raise EInvalidGraphic and change nothing.
  virtual void ReadData(TByteView data) { LoadFromBytes(data); }
  /// The bytes of a stored `Data`.
  virtual TBytes WriteData() const { return SaveToBytes(); }

 protected:
  void Changed() { OnChange(this); }

  bool FTransparent = false;
};

}  // namespace lumora::host
