#include "host/core/object.h"

#include "host/core/class_info.h"
#include "host/core/exceptions.h"

namespace lumora::host {

TObject::~TObject() = default;

const TClassInfo& TObject::Class() {
  static const TClassInfo info(L"TObject", nullptr, nullptr, {});
  return info;
}

std::wstring_view TObject::ClassName() const { return ClassType().GetName(); }

std::weak_ptr<void> TObject::GetLifetime() const {
  if (!FLifetime && !FLifetimeEnded) FLifetime = std::make_shared<char>();
  return FLifetime;
}

void TObject::EndLifetime() noexcept {
  FLifetimeEnded = true;
  FLifetime.reset();
}

const TClassInfo& TPersistent::Class() {
  static const auto info = DescribeClass<TPersistent, TObject>(L"TPersistent");
  return info;
}

void TPersistent::Assign(const TPersistent& source) { source.AssignTo(*this); }

void TPersistent::AssignTo(TPersistent& dest) const {
  throw EConvertError(L"Cannot assign a " + std::wstring(ClassName()) + L" to a " +
                      std::wstring(dest.ClassName()));
}

void TPersistent::DefineProperties(TFiler& /*filer*/) {}

}  // namespace lumora::host
