#include "host/core/form_file/printer.h"

#include <string_view>
#include <utility>

#include "host/core/text.h"

namespace lumora::host::form_file {
namespace {

constexpr std::size_t CharactersPerLine = 64;
constexpr std::size_t BytesPerLine = 32;

std::string Hexadecimal(std::uint64_t value, std::size_t minDigits) {
  std::string digits;
  for (; value != 0 || digits.size() < minDigits; value >>= 4) {
    digits.insert(digits.begin(), "0123456789ABCDEF"[value & 0xF]);
  }
  return digits;
}

std::string Literal(std::wstring_view text) {
  if (text.empty()) return "''";
  std::string literal;
  bool quoted = false;
  for (const wchar_t c : text) {
    const bool plain = c >= L' ' && c <= L'~' && c != L'\'';
    if (std::exchange(quoted, plain) != plain) literal += '\'';
    literal += plain ? std::string(1, static_cast<char>(c)) : '#' + std::to_string(c);
  }
  return quoted ? literal + '\'' : literal;
}

class TPrinter {
 public:
  std::string PrintFile(const TObjectNode& root) && {
    PutObject(root);
    return std::move(FText) + '\n';
  }

 private:
  TScopedValue<std::size_t> Indent(std::size_t by = 2) { return {FIndent, FIndent + by}; }

  void NewLine() {
    FText += '\n';
    FText.append(FIndent, ' ');
  }

  void PutObject(const TObjectNode& object) {
    FText += ToUtf8(ObjectKeywords.at(static_cast<std::size_t>(object.Kind))) + ' ';
    if (!object.Name.empty()) FText += ToUtf8(object.Name) + ": ";
    FText += ToUtf8(object.ClassName);
    if (object.Order) FText += " [" + std::to_string(*object.Order) + ']';
    PutProperties(object.Properties);
    for (const TObjectNode& child : object.Children) {
      const auto indent = Indent();
      NewLine();
      PutObject(child);
    }
    NewLine();
    FText += "end";
  }

  void PutProperties(const std::vector<TAssignment>& properties) {
    const auto indent = Indent();
    for (const TAssignment& property : properties) {
      NewLine();
      FText += ToUtf8(property.Path) + " = ";
      const auto continuation = Indent();
      std::visit([this](const auto& value) { Put(value); }, property.Value);
    }
  }

  void Put(const TNumber& number) {
    FText += number.Hexadecimal ? '$' + Hexadecimal(number.Value, 8) : std::to_string(number.Value);
  }

  void Put(const TReal& real) {
    // A single is written in the digits of a float.
    const bool single = real.Type == TRealType::Single;
    FText += ToUtf8(single ? FloatToStr(static_cast<float>(real.Value)) : FloatToStr(real.Value));
    if (real.Type != TRealType::Extended) {
      FText += RealTypeLetters.at(static_cast<std::size_t>(real.Type));
    }
  }

  void Put(const TIdentifier& identifier) { FText += ToUtf8(identifier.Name); }

  void Put(std::wstring_view text) {
    for (; text.size() > CharactersPerLine; text.remove_prefix(CharactersPerLine)) {
      FText += Literal(text.substr(0, CharactersPerLine)) + " +";
      NewLine();
    }
    FText += Literal(text);
  }

  void Put(const TElements& elements) {
    FText += '[';
    for (const std::wstring& name : elements.Names) {
      if (&name != &elements.Names.front()) FText += ", ";
      FText += ToUtf8(name);
    }
    FText += ']';
  }

  void Put(const TList& list) {
    FText += '(';
    for (const TValue& value : list) {
      NewLine();
      const auto nested = Indent(std::holds_alternative<TList>(value) ? 2 : 0);
      std::visit([this](const auto& element) { Put(element); }, value);
    }
    FText += ')';
  }

  void Put(const TBytes& bytes) {
    FText += '{';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (i % BytesPerLine == 0) NewLine();
      FText += Hexadecimal(bytes[i], 2);
    }
    FText += '}';
  }

  void Put(const TItems& items) {
    FText += '<';
    for (const TItem& item : items) {
      NewLine();
      FText += "item";
      PutProperties(item.Properties);
      NewLine();
      FText += "end";
    }
    FText += '>';
  }

  std::string FText;
  std::size_t FIndent = 0;
};

}  // namespace

std::string Print(const TObjectNode& root) { return TPrinter().PrintFile(root); }

}  // namespace lumora::host::form_file
