/*
 * Ties a named rectangle to the bitmap it lies in, so that the piece can be drawn, stored and
 * examined on its own. TluBitmap makes the links, and drawing goes back to the bitmap with the
 * link's rectangle. CheckingMasked cuts the rectangle into nine zones and keeps three flags about
 * them, which are a snapshot: a later change to the pixels, the rectangle or the image does not
 * update them. Streams carry the name and the rectangle but neither image nor flags, so a loaded
 * link needs its image set before it can draw.
 */
#include "engine/lu_bitmap/bitmap_link.h"

#include <algorithm>

#include "engine/lu_bitmap/colors.h"
#include "engine/lu_utils/stream_source.h"
#include "engine/lu_utils/stream_strings.h"
#include "engine/lu_utils/tokens.h"
#include "engine/pixels/records.h"
#include "host/core/class_info.h"

namespace lumora {
namespace {

/// A run of columns or of rows, without its end.
struct TRange {
  int Begin, End;
};

/// The two margins of a piece in one direction, and what lies between them.
struct TThirds {
  TRange First, Middle, Last;
};

// Splits a run at both margins, keeping each cut inside it. Cut(0, 10, 3, 4) gives {0, 3}, {3, 6}
// and {6, 10}. Margins that overlap are not shared out: Cut(0, 10, 8, 8) gives {0, 8} and {2, 10},
// with a middle of {8, 2}. A negative margin counts as 0. The margins are 64-bit so that the sums
// cannot overflow before the clamp.
TThirds Cut(int begin, int end, std::int64_t firstMargin, std::int64_t lastMargin) {
  if (end <= begin) return {};
  const auto first = static_cast<int>(std::clamp<std::int64_t>(begin + firstMargin, begin, end));
  const auto last = static_cast<int>(std::clamp<std::int64_t>(end - lastMargin, begin, end));
  return {{begin, first}, {first, last}, {last, end}};
}

bool IsMasked(TluColor pixel) { return pixel != luNone && AlphaOf(pixel) < 255; }

bool HoldsMasked(const TluBitmap* image, TRange columns, TRange rows) {
  const TRect zone{columns.Begin, rows.Begin, columns.End, rows.End};
  // This comes before the test of the image, so an empty zone is never masked, even when there is
  // no image.
  if (zone.IsEmpty()) return false;
  // A zone that sticks out of the image counts as masked without a look at its pixels. The test
  // also guarantees that the part taken below lies within the view.
  if (!image || zone.Intersected(image->GetRect()) != zone) return true;
  const auto view = image->GetView().Part(zone.Left, zone.Top, zone.Width(), zone.Height());
  for (int y = 0; y < view.Height; ++y) {
    if (std::ranges::any_of(view.Row(y), IsMasked)) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<TluBitmapLink> TluBitmap::GetBitmapLink(const TRect& rect) {
  auto link = std::make_unique<TluBitmapLink>();
  link->SetImage(this);
  // The link gets its own copy of the name, so renaming the bitmap later does not rename the link.
  link->SetName(FName);
  link->SetRect(rect);
  return link;
}

std::unique_ptr<TluBitmapLink> TluBitmap::GetBitmapLink(std::wstring_view rect) {
  return GetBitmapLink(StringToRect(rect));
}

const TClassInfo& TluBitmapLink::Class() {
  using Self = TluBitmapLink;
  // Built on the first call and shared by later ones.
  static const auto info = DescribeClass<Self, TPersistent>(
      L"TluBitmapLink", {
                            Property(L"Name", &Self::GetName, &Self::SetName),
                            Property(L"Left", &Self::GetLeft, &Self::SetLeft),
                            Property(L"Top", &Self::GetTop, &Self::SetTop),
                            Property(L"Right", &Self::GetRight, &Self::SetRight),
                            Property(L"Bottom", &Self::GetBottom, &Self::SetBottom),
                        });
  return info;
}

void TluBitmapLink::Assign(const TPersistent& source) {
  const auto* link = dynamic_cast<const TluBitmapLink*>(&source);
  // A source of another type is left to the base class, and this link's members stay as they are.
  if (!link) return TPersistent::Assign(source);
  FName = link->FName;
  FImage = link->FImage;
  FRect = link->FRect;
  // The flags are copied rather than worked out again, so they are as current as those of the
  // source.
  FMasked = link->FMasked;
  FMaskedBorder = link->FMaskedBorder;
  FMaskedAngles = link->FMaskedAngles;
}

bool TluBitmapLink::GetAssigned() const {
  // When both sides are reversed, the two negative lengths multiply to a positive area: from (10,
  // 8) to (4, 2) it is -6 * -6 = 36.
  const bool reversed = FRect.Right < FRect.Left && FRect.Bottom < FRect.Top;
  return FImage && (!FRect.IsEmpty() || reversed);
}

void TluBitmapLink::CheckingMasked(const TRect& margin) {
  // With the default margins of 0 the outer runs are empty and the centre is the whole piece, so
  // only FMasked can become true.
  const auto [left, center, right] = Cut(FRect.Left, FRect.Right, margin.Left, margin.Right);
  const auto [top, middle, bottom] = Cut(FRect.Top, FRect.Bottom, margin.Top, margin.Bottom);
  const auto masked = [this](TRange x, TRange y) { return HoldsMasked(FImage, x, y); };
  FMasked = masked(center, middle);
  FMaskedBorder = masked(center, top) || masked(center, bottom) || masked(left, middle) ||
                  masked(right, middle);
  FMaskedAngles =
      masked(left, top) || masked(right, top) || masked(left, bottom) || masked(right, bottom);
}

bool TluBitmapLink::CanDraw() const { return FImage && !FImage->Empty() && !FRect.IsEmpty(); }

void TluBitmapLink::Draw(TluBitmap& bitmap, int x, int y) const {
  if (CanDraw()) FImage->Draw(bitmap, x, y, FRect);
}

void TluBitmapLink::Draw(TCanvas& canvas, int x, int y) const {
  if (CanDraw()) FImage->Draw(canvas, x, y, FRect);
}

void TluBitmapLink::LoadFromStream(TStream& stream) {
  TStreamSource source(stream);
  // The record is read in full before a member is written, so an exception leaves the link as it
  // was. The image and the flags keep their old values.
  const pixels::TLinkRecord record = pixels::ReadLinkRecord(source);
  FName = ToWide(record.Name);
  FRect = record.Rect;
}

void TluBitmapLink::SaveToStream(TStream& stream) const {
  WriteString(stream, FName);
  // The rectangle goes out as its bytes in memory, so changing the fields of TRect or their order
  // would change the stored format.
  stream.WriteBuffer(&FRect, sizeof FRect);
}

}  // namespace lumora
