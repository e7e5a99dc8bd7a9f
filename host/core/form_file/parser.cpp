#include "host/core/form_file/parser.h"

#include <algorithm>
#include <utility>

#include "host/core/form_file/lexer.h"

namespace lumora::host::form_file {
namespace {

class TParser {
 public:
  TParser(std::string_view text, const TDecoder& decode) : FLexer(text, decode) {}

  TObjectNode ParseFile() {
    TObjectNode root = ParseObject();
    if (!FLexer.AtEnd()) FLexer.Expected(L"End of file");
    return root;
  }

 private:
  TScopedValue<int> Descend() {
    if (FDepth == MaxDepth) FLexer.Fail(L"The nesting is too deep");
    return {FDepth, FDepth + 1};
  }

  TObjectNode ParseObject() {
    const auto level = Descend();
    TObjectNode object;
    object.Line = FLexer.GetLine();
    object.Kind = TakeKind();
    object.ClassName = FLexer.TakeName();
    if (FLexer.Accept(':')) object.Name = std::exchange(object.ClassName, FLexer.TakeName());
    if (FLexer.Accept('[')) {
      object.Order = FLexer.TakeNumber().Value;
      FLexer.Expect(']');
    }
    object.Properties = ParseProperties();
    while (AtObject()) object.Children.push_back(ParseObject());
    FLexer.ExpectKeyword(L"end");
    return object;
  }

  bool AtObject() const {
    return std::ranges::any_of(ObjectKeywords,
                               [this](auto word) { return FLexer.AtKeyword(word); });
  }

  TObjectKind TakeKind() {
    for (std::size_t kind = 0; kind < ObjectKeywords.size(); ++kind) {
      if (FLexer.AcceptKeyword(ObjectKeywords[kind])) return static_cast<TObjectKind>(kind);
    }
    FLexer.Expected(L"'object'");
  }

  std::vector<TAssignment> ParseProperties() {
    std::vector<TAssignment> properties;
    while (FLexer.AtName() && !AtObject() && !FLexer.AtKeyword(L"end")) {
      const std::size_t line = FLexer.GetLine();
      std::wstring path = FLexer.TakePath();
      FLexer.Expect('=');
      TValue value = ParseAssigned(path, line);
      properties.push_back({std::move(path), std::move(value), line});
    }
    return properties;
  }

  /// The value of the property at `path`, named on `line`, where a missing value is reported.
  TValue ParseAssigned(std::wstring_view path, std::size_t line) {
    // The word that ends or opens an object is no value; nor is the next property's name.
    if (FLexer.AtEnd() || AtObject() || FLexer.AtKeyword(L"end")) MissingValue(line);
    TValue value = ParseValue(path.substr(path.rfind(L'.') + 1));
    if (std::holds_alternative<TIdentifier>(value) && FLexer.Accept('=')) MissingValue(line);
    return value;
  }

  [[noreturn]] static void MissingValue(std::size_t line) {
    throw EFormFileError(line, L"Value expected");
  }

  /// A value of the property `name`, which a fault names.
  TValue ParseValue(std::wstring_view name) {
    if (FLexer.AtReal()) return FLexer.TakeReal(name);
    if (FLexer.AtNumber()) return FLexer.TakeNumber(name);
    if (FLexer.AtString()) return FLexer.TakeString();
    if (FLexer.AtName()) return TIdentifier{FLexer.TakePath()};
    if (FLexer.Accept('[')) return ParseElements();
    if (FLexer.Accept('(')) return ParseList(name);
    if (FLexer.Accept('{')) return ParseBytes();
    if (FLexer.Accept('<')) return ParseItems();
    FLexer.Expected(L"Value");
  }

  TElements ParseElements() {
    TElements elements;
    if (FLexer.Accept(']')) return elements;
    do {
      elements.Names.push_back(FLexer.TakeName());
    } while (FLexer.Accept(','));
    FLexer.Expect(']');
    return elements;
  }

  TList ParseList(std::wstring_view name) {
    const auto level = Descend();
    TList list;
    while (!FLexer.Accept(')')) list.push_back(ParseValue(name));
    return list;
  }

  TBytes ParseBytes() {
    TBytes bytes = FLexer.TakeBytes();
    FLexer.Expect('}');
    return bytes;
  }

  TItems ParseItems() {
    TItems items;
    while (!FLexer.Accept('>')) {
      const auto level = Descend();
      const std::size_t line = FLexer.GetLine();
      FLexer.ExpectKeyword(L"item");
      items.push_back({line, ParseProperties()});
      FLexer.ExpectKeyword(L"end");
    }
    return items;
  }

  TLexer FLexer;
  int FDepth = 0;
};

}  // namespace

TObjectNode Parse(std::string_view text, const TDecoder& decode) {
  return TParser(text, decode).ParseFile();
}

}  // namespace lumora::host::form_file
