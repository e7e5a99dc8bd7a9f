// Renders every registered effect halfway between two landscapes, in a grid with their names, and
// saves that as a PNG: docs/effects.png is made so, by ./run effects.

#include <array>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/lu_effect.h"
#include "examples/gallery/common.h"
#include "examples/gallery/scenery.h"
#include "host/core/text.h"
#include "host/graphics/bitmap.h"
#include "host/graphics/png_image.h"
#include "packages/package.h"

namespace {

using namespace lumora;

constexpr int Columns = 8;
constexpr int ThumbWidth = 150;
constexpr int ThumbHeight = 94;
constexpr int Gap = 10;
constexpr int LabelHeight = 20;
constexpr int CellWidth = ThumbWidth + Gap;
constexpr int CellHeight = ThumbHeight + LabelHeight + Gap;
constexpr std::uint8_t Percent = 50;

/// The name that the effect editors list, without the prefix that gives the effect's kind.
std::wstring ShortName(const TluProcItem& item) {
  const std::array prefixes = {SFade, SSlide, SManual};
  return item.GetName().substr(prefixes.at(item.GetKind()).size());
}

/// Draws the frame of `item` at `Percent`, from `source` to `dest`, at (x, y) on `sheet`.
void DrawFrame(TluProcItem& item, TluBitmap& source, TluBitmap& dest, TluBitmap& sheet, int x,
               int y) {
  const auto animation = CreateOwned<TluAnimationRec>();
  animation->SetEffect(item.GetName());
  dest.SetAlpha(255);  // The frame routines work in the alpha bytes of the destination.
  TluMultiAniRec slot;
  slot.Animation = animation.Get();
  slot.SourceImage = &source;
  slot.DestImage = &dest;
  slot.ProcItem = &item;
  slot.Play = MakePlay(source, *animation, item.GetProc());
  CalcFrame(slot, Percent);
  slot.Play->ResultImage.Draw(sheet, x, y);
}

void DrawLabel(TCanvas& canvas, int x, int y, const TluProcItem& item) {
  canvas.GetBrush().SetStyle(bsClear);
  canvas.GetFont().SetName(L"Arial");
  canvas.GetFont().SetSize(9);
  canvas.GetFont().SetStyle({fsBold});
  canvas.GetFont().SetColor(gallery::SlateColor);
  canvas.TextOut(x, y + 3, ShortName(item));

  const std::array kinds = {L"fade", L"slide", L"manual"};
  const std::wstring_view kind = kinds.at(item.GetKind());
  canvas.GetFont().SetStyle({});
  canvas.GetFont().SetColor(gallery::MutedColor);
  canvas.TextOut(x + ThumbWidth - canvas.TextWidth(kind), y + 3, kind);
}

void RenderSheet(TluBitmap& sheet) {
  TluBitmap source(ThumbWidth, ThumbHeight);
  TluBitmap dest(ThumbWidth, ThumbHeight);
  gallery::PaintDunes(source);
  gallery::PaintAurora(dest);

  const int count = ProcList->GetCount();
  const int rows = (count + Columns - 1) / Columns;
  sheet.SetSize(Gap + Columns * CellWidth, Gap + rows * CellHeight);
  sheet.Clear(luWhite);
  for (int index = 0; index < count; ++index) {
    TluProcItem& item = *(*ProcList)[index];
    const int x = Gap + index % Columns * CellWidth;
    const int y = Gap + index / Columns * CellHeight;
    DrawFrame(item, source, dest, sheet, x, y);
    DrawLabel(sheet.GetCanvas(), x, y + ThumbHeight, item);
  }
}

void SavePng(const TluBitmap& sheet, const std::wstring& fileName) {
  TBitmap bitmap;
  sheet.AssignTo(bitmap);
  TPngImage png;
  png.Assign(bitmap);
  png.SaveToFile(fileName);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("Usage: contact_sheet OUTPUT.png\n", stderr);
    return 2;
  }
  const lumora::TPackageScope package;
  using lumora::TluBitmap;
  try {
    TluBitmap sheet;
    RenderSheet(sheet);
    SavePng(sheet, argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
