#pragma once

#include <cstdint>
#include <initializer_list>

namespace lumora::host {

/// A set of the values 0 to 31 of an enumeration.
template <class Element>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<Element> elements) {
    for (const Element element : elements) Include(element);
  }

  /// The set that holds the value N exactly when bit N is set.
  static constexpr TSet FromBits(std::uint32_t bits) {
    TSet set;
    set.FBits = bits;
    return set;
  }
  constexpr std::uint32_t GetBits() const { return FBits; }

  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr bool Contains(Element element) const { return (FBits & Bit(element)) != 0; }

  constexpr void Include(Element element) { FBits |= Bit(element); }
  constexpr void Exclude(Element element) { FBits &= ~Bit(element); }
  /// Includes or excludes `element`.
  constexpr void Set(Element element, bool included) {
    included ? Include(element) : Exclude(element);
  }

  friend constexpr bool operator==(TSet, TSet) = default;
  friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.FBits | b.FBits); }
  friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.FBits & ~b.FBits); }
  friend constexpr TSet operator+(TSet a, Element b) { return a + TSet{b}; }
  friend constexpr TSet operator-(TSet a, Element b) { return a - TSet{b}; }

 private:
  static constexpr std::uint32_t Bit(Element element) { return std::uint32_t{1} << element; }

  std::uint32_t FBits = 0;
};

}  // namespace lumora::host
