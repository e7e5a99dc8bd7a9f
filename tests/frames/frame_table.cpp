/*
 * Renders one transition frame for each row of a table and compares its digest with the one in the
 * row. A row is parsed, its settings go to an animation, and two computed pictures serve as the
 * images before and after. A standard exception on the way becomes the text of the row's fault, so
 * a bad row does not stop the rest.
 */
#include "tests/frames/frame_table.h"

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "engine/lu_effect/frames.h"
#include "host/core/text.h"

namespace lumora::test {
namespace {

struct TRow {
  std::string Effect;
  int Width = 0;
  int Height = 0;
  int Percent = 0;
  int Degrees = 0;
  int Resolution = 0;
  int TileCount = 0;
  std::uint64_t Digest = 0;
};

void Require(bool condition, const char* fault) {
  if (!condition) throw std::invalid_argument(fault);
}

TRow ParseRow(const std::string& line) {
  TRow row;
  std::istringstream fields(line);
  // Only a tab ends the effect's name, so it may hold spaces; the numbers after it are split at
  // white space.
  std::getline(fields, row.Effect, '\t');
  fields >> row.Width >> row.Height >> row.Percent >> row.Degrees >> row.Resolution >>
      row.TileCount >> std::hex >> row.Digest;
  // A word after the digest makes the row malformed, as does a missing number.
  std::string rest;
  Require(fields && !(fields >> rest), "malformed row");
  Require(row.Width > 0 && row.Height > 0, "no such size");
  Require(row.Percent >= 0 && row.Percent <= 100, "no such percent");
  Require(row.Degrees >= 0 && row.Degrees < 360 && row.Degrees % 90 == 0, "no such rotation");
  return row;
}

constexpr TluColor Opaque(unsigned red, unsigned green, unsigned blue) {
  // Only the low 8 bits of each colour are kept, so the gradients wrap: 3 * 100 = 300 becomes 44.
  return AlphaMask | (red & 255) << 16 | (green & 255) << 8 | (blue & 255);
}

void Paint(TluBitmap& picture, TluColor (*colorAt)(unsigned x, unsigned y)) {
  const pixels::TImageView view = picture.GetView();
  for (int y = 0; y < view.Height; ++y) {
    for (int x = 0; x < view.Width; ++x) view.Row(y)[x] = colorAt(x, y);
  }
}

std::uint64_t Digest(const TluBitmap& frame) {
  std::uint64_t digest = 0xCBF29CE484222325;
  // Alpha is left out. Each step multiplies what came before, so the order of the pixels counts.
  for (const TluColor pixel : frame.GetPixels()) {
    for (const std::uint8_t byte : {BlueOf(pixel), GreenOf(pixel), RedOf(pixel)})
      digest = (digest ^ byte) * 0x100000001B3;
  }
  return digest;
}

std::uint64_t DigestOfFrame(const TRow& row) {
  const auto animation = CreateOwned<TluAnimationRec>();
  animation->SetEffect(FromUtf8(row.Effect));
  animation->SetRotation(static_cast<TluRotation>(row.Degrees / 90));
  animation->SetResolution(row.Resolution);
  animation->SetTileCount(row.TileCount);
  // Reading the values back catches those that the setters do not take as given, such as a
  // resolution of 11.
  Require(animation->GetResolution() == row.Resolution, "no such resolution");
  Require(animation->GetTileCount() == row.TileCount, "no such tile count");

  TluBitmap source(row.Width, row.Height);
  TluBitmap dest(row.Width, row.Height);
  // Setting the lowest bit keeps green odd, so neither picture has a pure black pixel.
  Paint(source, [](unsigned x, unsigned y) { return Opaque(3 * x, 5 * y | 1, x * y); });
  Paint(dest, [](unsigned x, unsigned y) { return Opaque(5 * x + y, (x + 7 * y) | 1, x ^ y); });

  TluMultiAniRec slot;
  slot.Animation = animation.Get();
  slot.SourceImage = &source;
  slot.DestImage = &dest;
  slot.ProcItem = ProcList ? ProcList->GetProcs(animation->GetEffect()) : nullptr;
  Require(slot.ProcItem != nullptr, "no such effect");
  slot.Play = MakePlay(source, *animation, slot.ProcItem->GetProc());
  CalcFrame(slot, static_cast<std::uint8_t>(row.Percent));
  return Digest(slot.Play->ResultImage);
}

/// Empty for a row that is right.
std::string FaultOf(const std::string& line) {
  try {
    const TRow row = ParseRow(line);
    const std::uint64_t digest = DigestOfFrame(row);
    if (digest == row.Digest) return {};
    std::ostringstream fault;
    fault << "the frame is " << std::hex << std::setfill('0') << std::setw(16) << digest;
    return fault.str();
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

TTableReport CheckFrameTable(std::istream& table) {
  TTableReport report;
  for (std::string line; std::getline(table, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty() || line.starts_with('#')) continue;
    // Counted before the check, so a malformed row counts too, while blank lines and comments do
    // not.
    ++report.RowCount;
    if (const std::string fault = FaultOf(line); !fault.empty())
      report.Faults.push_back(line.append("\t").append(fault));
  }
  return report;
}

}  // namespace lumora::test
