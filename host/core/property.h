#pragma once

// The rows of a class's table of published members. See host/core/class_info.h for an example.

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "host/core/event.h"
#include "host/core/object.h"
#include "host/core/ordinal_type.h"
#include "host/core/set.h"

namespace lumora::host {

/// What a property holds, and with that the alternative of TPropertyValue that it uses.
enum class TPropertyKind {
  Ordinal,    ///< int64: an integer, a Boolean or a value of an enumeration.
  Float,      ///< double: a floating-point number, which form files always store.
  Set,        ///< int64: bit N stands for the element N.
  String,     ///< wstring.
  SubObject,  ///< TPersistent*: a part of the object, such as a font or a collection; read-only.
  Reference,  ///< TPersistent*: a component elsewhere, or null.
  Event,      ///< TEventBase.
};

using TPropertyValue = std::variant<std::int64_t, double, std::wstring, TPersistent*, TEventBase>;

/// The precision of a floating-point property, which its C++ type gives.
enum class TFloatType { Double, Single };

/// Converts between a C++ type and TPropertyValue.
template <class T>
struct TPropertyTraits;

/// One published property.
struct LU_HOST_API TProperty {
  std::wstring_view Name;
  TPropertyKind Kind = TPropertyKind::Ordinal;
  /// The type of an ordinal, or of the elements of a set.
  TOrdinalType Ordinal = {};
  /// The class of a sub-object or a reference.
  const TClassInfo& (*ValueClass)() = nullptr;
  /// The TEvent type that a handler must have; null when any will do.
  const std::type_info* Signature = nullptr;
  TFloatType Precision = TFloatType::Double;

  std::function<TPropertyValue(TPersistent&)> Get = {};
  /// Empty for a read-only property. The caller has checked the value against the type.
  std::function<void(TPersistent&, const TPropertyValue&)> Set = {};

  std::optional<std::int64_t> DefaultValue = {};
  /// Empty when the property is always stored.
  std::function<bool(TPersistent&)> IsStored = {};
  bool IsPublished = true;
  bool StoresEmpty = false;

  /// The ordinal or set value that form files leave out. A floating-point property has none.
  template <class T>
  requires(!std::floating_point<T>) TProperty Default(T value) && {
    DefaultValue = std::get<std::int64_t>(TPropertyTraits<T>::Wrap(value));
    return std::move(*this);
  }
  /// Writes the property to form files only while `test` holds.
  template <class Class>
  TProperty StoredIf(bool (Class::*test)() const) && {
    IsStored = [test](TPersistent& object) { return (dynamic_cast<Class&>(object).*test)(); };
    return std::move(*this);
  }
  /// Writes an empty string too. A string that a new object has filled needs it, or it would come
  /// back filled.
  TProperty StoredEvenIfEmpty() &&;
  /// Never writes the property to form files; it can still be read from them.
  TProperty NotStored() &&;
  /// Only declares the property, for descendants to Republish.
  TProperty Unpublished() &&;

  /// Whether a form file must hold the present value of this property of `object`.
  bool NeedsStoring(TPersistent& object) const;
  /// Whether this floating-point property can hold `value`: a finite number, within the range of
  /// a float for a single-precision one.
  bool Holds(double value) const;
};

template <class T>
struct TPropertyTraits {
  static TProperty Describe(std::wstring_view name) {
    return {name, TPropertyKind::Ordinal, OrdinalType(T{})};
  }
  static TPropertyValue Wrap(T value) { return static_cast<std::int64_t>(value); }
  static T Unwrap(const TPropertyValue& value) {
    return static_cast<T>(std::get<std::int64_t>(value));
  }
};

template <std::floating_point T>
struct TPropertyTraits<T> {
  static TProperty Describe(std::wstring_view name) {
    const TFloatType precision = std::same_as<T, float> ? TFloatType::Single : TFloatType::Double;
    return {name, TPropertyKind::Float, {}, nullptr, nullptr, precision};
  }
  static TPropertyValue Wrap(T value) { return static_cast<double>(value); }
  static T Unwrap(const TPropertyValue& value) { return static_cast<T>(std::get<double>(value)); }
};

template <class Element>
struct TPropertyTraits<TSet<Element>> {
  static TProperty Describe(std::wstring_view name) {
    return {name, TPropertyKind::Set, OrdinalType(Element{})};
  }
  static TPropertyValue Wrap(TSet<Element> value) { return std::int64_t{value.GetBits()}; }
  static TSet<Element> Unwrap(const TPropertyValue& value) {
    return TSet<Element>::FromBits(static_cast<std::uint32_t>(std::get<std::int64_t>(value)));
  }
};

template <>
struct TPropertyTraits<std::wstring> {
  static TProperty Describe(std::wstring_view name) { return {name, TPropertyKind::String}; }
  static TPropertyValue Wrap(const std::wstring& value) { return value; }
  static const std::wstring& Unwrap(const TPropertyValue& value) {
    return std::get<std::wstring>(value);
  }
};

template <class T>
struct TPropertyTraits<T*> {
  static TProperty Describe(std::wstring_view name) {
    return {name, TPropertyKind::Reference, {}, &T::Class};
  }
  static TPropertyValue Wrap(T* value) { return static_cast<TPersistent*>(value); }
  static T* Unwrap(const TPropertyValue& value) {
    return dynamic_cast<T*>(std::get<TPersistent*>(value));
  }
};

template <class T>
struct TPropertyTraits<TWeak<T>> : TPropertyTraits<T*> {};

template <std::derived_from<TEventBase> Event>
struct TPropertyTraits<Event> {
  static TProperty Describe(std::wstring_view name) {
    const std::type_info* signature = std::same_as<Event, TStoredEvent> ? nullptr : &typeid(Event);
    return {name, TPropertyKind::Event, {}, nullptr, signature};
  }
  static TPropertyValue Wrap(const TEventBase& value) { return value; }
  static Event Unwrap(const TPropertyValue& value) {
    Event event;
    static_cast<TEventBase&>(event) = std::get<TEventBase>(value);
    return event;
  }
};

/// A read-only property.
template <class Class, class T>
TProperty Property(std::wstring_view name, T (Class::*get)() const) {
  using Traits = TPropertyTraits<std::remove_cvref_t<T>>;
  TProperty property = Traits::Describe(name);
  property.Get = [get](TPersistent& object) {
    return Traits::Wrap((dynamic_cast<Class&>(object).*get)());
  };
  return property;
}

/// A property with a getter and a setter.
template <class Class, class T, class SetClass, class Arg>
TProperty Property(std::wstring_view name, T (Class::*get)() const, void (SetClass::*set)(Arg)) {
  using Traits = TPropertyTraits<std::remove_cvref_t<T>>;
  TProperty property = Property(name, get);
  property.Set = [set](TPersistent& object, const TPropertyValue& value) {
    (dynamic_cast<SetClass&>(object).*set)(Traits::Unwrap(value));
  };
  return property;
}

/// An event, or a property that is read from and written to a field.
template <class Class, class T>
requires std::is_object_v<T> TProperty Property(std::wstring_view name, T Class::*field) {
  using Traits = TPropertyTraits<T>;
  TProperty property = Traits::Describe(name);
  property.Get = [field](TPersistent& object) {
    return Traits::Wrap(dynamic_cast<Class&>(object).*field);
  };
  property.Set = [field](TPersistent& object, const TPropertyValue& value) {
    dynamic_cast<Class&>(object).*field = Traits::Unwrap(value);
  };
  return property;
}

/// A part of the object that is stored with it: a font, a picture, a string list, a collection.
template <class Class, class T>
TProperty SubObject(std::wstring_view name, T& (Class::*get)()) {
  TProperty property{name, TPropertyKind::SubObject, {}, &T::Class};
  property.Get = [get](TPersistent& object) {
    return TPropertyValue(static_cast<TPersistent*>(&(dynamic_cast<Class&>(object).*get)()));
  };
  return property;
}

/// Publishes a property that an ancestor declares; Default and NotStored may amend it. One that
/// is published already keeps its place in the order.
LU_HOST_API TProperty Republish(std::wstring_view name);

/// A run of re-published properties, by their comma-separated names.
struct TRepublished {
  std::wstring_view Names;
};
constexpr TRepublished RepublishAll(std::wstring_view names) { return {names}; }

/// An event handler that form files may name.
struct TMethod {
  std::wstring_view Name;
  const std::type_info* Signature = nullptr;
  /// An event handled by this method of `target`.
  std::function<TEventBase(TObject& target)> Bind = {};
};

template <class Class, class... Args>
TMethod Method(std::wstring_view name, void (Class::*method)(Args...)) {
  return {name, &typeid(TEvent<Args...>), [name, method](TObject& target) -> TEventBase {
            return TEvent<Args...>(&dynamic_cast<Class&>(target), method, name);
          }};
}

/// A field of a form that is made to point to the component of its name when the form is read.
/// Its class becomes known to the form's file without being registered.
struct TField {
  TProperty Reference;
};

template <class Class, class T>
TField Field(std::wstring_view name, TWeak<T> Class::*field) {
  return {Property(name, field)};
}

}  // namespace lumora::host
