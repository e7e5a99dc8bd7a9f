#include "controls/lu_controls/image_sources.h"

#include "controls/lu_controls/image_copies.h"

namespace lumora {
namespace {

bool Serves(const TCustomImageList* list, int index) {
  return list && index >= 0 && index < list->GetCount() && Area(list->GetSize()) > 0;
}

TSize SizeOf(const TluPngImage& png) { return {png.GetWidth(), png.GetHeight()}; }

}  // namespace

TluImageSources::TluImageSources(TNotifyEvent onChange) {
  FImageChangeLink.OnChange = std::move(onChange);
}

#if LUMORA_EDITION_12
void TluImageSources::SetVirtualImageList(TVirtualImageList* list) {
  if (list == FVirtualImageList) return;
  if (FVirtualImageList) FVirtualImageList->UnRegisterChanges(FImageChangeLink);
  FVirtualImageList = list;
  if (list) list->RegisterChanges(FImageChangeLink);
  FImageChangeLink.Change();
}
#endif

TCustomImageList* TluImageSources::GetList() const {
  if (FVirtualImageList) return FVirtualImageList;
  return PngImageList;
}

TComponent* TluImageSources::Find(int index) const {
  if (Serves(FVirtualImageList, index)) return FVirtualImageList;
  if (FindStoredPng(index)) return PngImageStorage;
  return Serves(PngImageList, index) ? PngImageList.Get() : nullptr;
}

TSize TluImageSources::GetSize(int index) const {
  const TComponent* const source = Find(index);
  if (const auto* const list = dynamic_cast<const TCustomImageList*>(source))
    return list->GetSize();
  return source ? SizeOf(*FindStoredPng(index)) : TSize{};
}

std::optional<TSize> TluImageSources::GetAutoSize(int index) const {
  if (FVirtualImageList && !FVirtualImageList->IsLoading()) return FVirtualImageList->GetSize();
  if (const TluPngImage* const png = FindStoredPng(index)) return SizeOf(*png);
  if (PngImageList) return PngImageList->GetSize();
  return std::nullopt;
}

TluPngImage* TluImageSources::FindPng(int index) const {
  if (TluPngImage* const png = FindStoredPng(index)) return png;
  return Serves(PngImageList, index) ? &PngImageList->GetPngImages()[index].GetPngImage() : nullptr;
}

TluPngImage* TluImageSources::FindStoredPng(int index) const {
  if (!PngImageStorage) return nullptr;
  auto& items = PngImageStorage->GetPngImages();
  return index >= 0 && index < items.GetCount() ? &items[index].GetPngImage() : nullptr;
}

void TluImageSources::Draw(TCanvas& canvas, TPoint at, int index, bool enabled) const {
  TComponent* const source = Find(index);
  if (auto* const list = dynamic_cast<TCustomImageList*>(source)) {
    list->Draw(canvas, at.X, at.Y, index, enabled);
  } else if (source) {
    PngImageStorage->Draw(index, canvas, at.X, at.Y, enabled);
  }
}

void TluImageSources::DrawOver(TCanvas& canvas, const TRect& rect, int index, bool enabled,
                               [[maybe_unused]] bool proportional) const {
#if LUMORA_EDITION_12
  if (ImageCollection && ImageCollection->IsIndexAvailable(index)) {
    return ImageCollection->Draw(canvas, rect, index, proportional);
  }
#endif
  Draw(canvas, rect.TopLeft(), index, enabled);
}

bool TluImageSources::CopyTo(TluBitmap& bitmap, int index) const {
  if (Serves(FVirtualImageList, index)) {
    MakeCopyFromImageList(bitmap, *FVirtualImageList, index);
    return true;
  }
  TluPngImage* const png = FindPng(index);
  if (png) MakeCopyFromPng(bitmap, *png);
  return png != nullptr;
}

}  // namespace lumora
