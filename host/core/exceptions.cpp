#include "host/core/exceptions.h"

#include <utility>

#include "host/core/text.h"

namespace lumora::host {

struct Exception::TText {
  std::string Utf8;
  std::wstring Wide;
};

Exception::Exception(std::wstring message)
    : FText(std::make_shared<TText>(TText{ToUtf8(message), std::move(message)})) {}

const std::wstring& Exception::GetMessage() const noexcept { return FText->Wide; }

const char* Exception::what() const noexcept { return FText->Utf8.c_str(); }

void Assert(bool condition, std::source_location where) {
  if (condition) return;
  throw EAssertionFailed(L"Assertion failure (" + FromUtf8(where.file_name()) + L", line " +
                         std::to_wstring(where.line()) + L")");
}

std::size_t CheckedIndex(int index, std::size_t count) {
  if (index < 0 || std::cmp_greater_equal(index, count)) {
    throw EListError(L"List index out of bounds (" + std::to_wstring(index) + L")");
  }
  return static_cast<std::size_t>(index);
}

}  // namespace lumora::host
