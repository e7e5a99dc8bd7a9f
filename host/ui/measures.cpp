#include "host/ui/measures.h"

#include <algorithm>

#include "host/core/class_info.h"
#include "host/core/win32.h"

namespace lumora::host {

void TMeasures::Scale(int m, int d) {
  for (int& length : FLengths) length = std::clamp(Scaled(length, m, d), 0, MaxCoordinate);
}

void TMeasures::Set(int index, int length) {
  length = std::clamp(length, 0, MaxCoordinate);
  if (std::exchange(FLengths.at(index), length) != length) OnChange(this);
}

const TClassInfo& TSizeConstraints::Class() {
  using Self = TSizeConstraints;
  static const auto info = DescribeClass<Self, TPersistent>(
      L"TSizeConstraints",
      {
          Property(L"MaxHeight", &Self::GetMaxHeight, &Self::SetMaxHeight).Default(0),
          Property(L"MaxWidth", &Self::GetMaxWidth, &Self::SetMaxWidth).Default(0),
          Property(L"MinHeight", &Self::GetMinHeight, &Self::SetMinHeight).Default(0),
          Property(L"MinWidth", &Self::GetMinWidth, &Self::SetMinWidth).Default(0),
      });
  return info;
}

TSize TSizeConstraints::Constrain(TSize size) const {
  const auto limit = [](int length, int least, int most) {
    return std::max(std::min(length, most == 0 ? MaxCoordinate : most), least);
  };
  return {limit(size.Width, GetMinWidth(), GetMaxWidth()),
          limit(size.Height, GetMinHeight(), GetMaxHeight())};
}

const TClassInfo& TPadding::Class() {
  static const auto info = DescribeClass<TPadding, TPersistent>(
      L"TPadding", {
                       Property(L"Left", &TPadding::GetLeft, &TPadding::SetLeft).Default(0),
                       Property(L"Top", &TPadding::GetTop, &TPadding::SetTop).Default(0),
                       Property(L"Right", &TPadding::GetRight, &TPadding::SetRight).Default(0),
                       Property(L"Bottom", &TPadding::GetBottom, &TPadding::SetBottom).Default(0),
                   });
  return info;
}

TRect TPadding::Shrink(const TRect& area) const {
  return {area.Left + GetLeft(), area.Top + GetTop(), area.Right - GetRight(),
          area.Bottom - GetBottom()};
}

}  // namespace lumora::host
