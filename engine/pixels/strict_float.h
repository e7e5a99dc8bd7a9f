#pragma once

#include <cfloat>
#include <cmath>
#include <compare>

namespace lumora::pixels {

/// A float or a double that is rounded to its own precision after every operation. The x87 would
/// carry more digits for as long as the optimizer pleases, and give other pixels than x64 does.
template <class T>
class TStrict {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): formulas mix it with plain numbers.
  TStrict(T value) : FValue(Stored(value)) {}

  T Get() const { return FValue; }
  /// The nearest integer, halves to the even one.
  int Round() const { return static_cast<int>(std::lrint(FValue)); }

  friend TStrict operator+(TStrict a, TStrict b) { return a.FValue + b.FValue; }
  friend TStrict operator-(TStrict a, TStrict b) { return a.FValue - b.FValue; }
  friend TStrict operator*(TStrict a, TStrict b) { return a.FValue * b.FValue; }
  friend TStrict operator/(TStrict a, TStrict b) { return a.FValue / b.FValue; }
  friend auto operator<=>(TStrict, TStrict) = default;

 private:
  static T Stored(T value) {
    if constexpr (FLT_EVAL_METHOD == 0) return value;
    const volatile T stored = value;
    return stored;
  }

  T FValue;
};

using TSingle = TStrict<float>;
using TDouble = TStrict<double>;

}  // namespace lumora::pixels
