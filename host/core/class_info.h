#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "host/core/managed.h"
#include "host/core/property.h"

namespace lumora::host {

using TMember = std::variant<TProperty, TRepublished, TMethod, TField>;

/// What is known of a class at run time: its name, its parent and its published members.
/// Form reading, form writing and the editors all work from it.
class LU_HOST_API TClassInfo : TImmovable {
 public:
  using TFactory = TManaged* (*)();

  TClassInfo(std::wstring_view name, const TClassInfo* parent, TFactory factory,
             std::initializer_list<TMember> members);
  ~TClassInfo();

  std::wstring_view GetName() const { return FName; }
  const TClassInfo* GetParent() const { return FParent; }
  /// Whether this class is `ancestor` or descends from it.
  bool InheritsFrom(const TClassInfo& ancestor) const;

  /// The published properties in stored order, the inherited ones first.
  std::span<const TProperty> GetProperties() const { return FPublished; }
  std::span<const TField> GetFields() const { return FFields; }

  /// The lookups ignore case, include what is inherited, and give null for an unknown name.
  const TProperty* FindProperty(std::wstring_view name) const;
  const TMethod* FindMethod(std::wstring_view name) const;
  const TField* FindField(std::wstring_view name) const;

  /// The first step of CreateComponent and TCollection::Add: an instance that is not yet
  /// complete. Raises EInvalidOperation for a class without a public default constructor.
  TManaged& Construct() const;

 private:
  void Add(const TProperty& property);
  void Add(TRepublished run);
  void Add(const TMethod& method);
  void Add(const TField& field);
  TProperty Amended(const TProperty& republished) const;

  std::wstring_view FName;
  const TClassInfo* FParent;
  TFactory FFactory;
  std::vector<TProperty> FPublished;
  std::vector<TProperty> FUnpublished;
  std::vector<TMethod> FMethods;
  std::vector<TField> FFields;
};

/// The class information of `Class`, whose base class is `Parent`:
///
///     const TClassInfo& TGauge::Class() {
///       static const auto info = DescribeClass<TGauge, TGraphicControl>(
///           L"TGauge", {
///                          Property(L"Level", &TGauge::GetLevel, &TGauge::SetLevel).Default(0),
///                          SubObject(L"Face", &TGauge::GetFace),
///                          RepublishAll(L"Align, Anchors, Visible"),
///                          Property(L"OnFull", &TGauge::OnFull),
///                      });
///       return info;
///     }
template <class Class, class Parent>
requires std::derived_from<Class, Parent> TClassInfo
DescribeClass(std::wstring_view name, std::initializer_list<TMember> members = {}) {
  TClassInfo::TFactory factory = nullptr;
  if constexpr (std::derived_from<Class, TManaged> && requires { new Class(); }) {
    factory = []() -> TManaged* { return new Class(); };
  }
  return {name, &Parent::Class(), factory, members};
}

/// Makes a class known by its name, to form files above all. Raises EInvalidOperation when
/// another class has that name; registering a class again changes nothing.
LU_HOST_API void RegisterClass(const TClassInfo& type);
/// Undoes RegisterClass; a module must do so before it is unloaded.
LU_HOST_API void UnregisterClass(const TClassInfo& type);
/// The registered class of that name, or null.
LU_HOST_API const TClassInfo* FindClass(std::wstring_view name);

}  // namespace lumora::host
