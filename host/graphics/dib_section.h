#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/graphics/handles.h"
#include "host/graphics/pixel_format.h"

namespace lumora::host {

/// A BITMAPINFO with room for the largest colour table.
struct TDibInfo {
  BITMAPINFOHEADER Header{};
  /// The palette as 0x00RRGGBB, or the red, green and blue masks.
  std::array<std::uint32_t, 256> Table{};

  BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }
  /// The bytes that the header and the used part of the table take up.
  std::size_t GetSize() const;
  /// The bytes from one row to the next.
  std::uint64_t GetStride() const;
  /// The format that holds such pixels without loss; pfCustom for an unknown depth.
  TPixelFormat GetFormat() const;
  TPalette GetPalette() const;
};

/// The pixels of a TBitmap: a top-down DIB section of a fixed size and format.
class TDibSection : TImmovable {
 public:
  /// All zero. Without an area it has no handle, no context and no rows.
  TDibSection(TSize size, TPixelFormat format, TPalette palette);

  /// A section with the pixels of a system bitmap.
  static std::unique_ptr<TDibSection> CopyOf(HBITMAP bitmap);
  /// The image in another size or format, on white where it does not reach.
  std::unique_ptr<TDibSection> Converted(TSize size, TPixelFormat format) const;

  TSize GetSize() const { return FSize; }
  bool IsEmpty() const { return !FHandle; }
  TPixelFormat GetFormat() const { return FFormat; }
  const TPalette& GetPalette() const { return FPalette; }
  void SetPalette(TPalette palette);
  /// Describes the pixels as they lie in memory.
  TDibInfo GetInfo() const;

  HBITMAP GetHandle() const { return FHandle.Get(); }
  std::size_t GetStride() const { return FStride; }
  /// Waits for drawing that is under way. `y` is not checked.
  std::uint8_t* GetRow(int y) const;

  /// A context with the section selected, made on demand.
  HDC GetContext() const;
  void DropContext() { FContext.Reset(); }
  /// Copies `from`, in pixels whatever the context's origin, to `to`.
  void CopyTo(HDC dest, const TRect& to, TRect from) const;

 private:
  TSize FSize;
  TPixelFormat FFormat;
  TPalette FPalette;
  std::size_t FStride = 0;
  std::uint8_t* FBits = nullptr;
  TBitmapHandle FHandle;
  mutable TMemoryDC FContext;
};

}  // namespace lumora::host
