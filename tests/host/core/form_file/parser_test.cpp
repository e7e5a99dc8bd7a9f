#include "host/core/form_file/parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "host/core/form_file/printer.h"

namespace lumora::host::form_file {
namespace {

constexpr std::string_view Sample = R"(object Main: TMain
  Left = -9223372036854775807
  Ratio = -0.9258564814
  Font.Color = $00FF8000
  Caption = 'It'#39's'#13#10#8364
  Hint = ''
  Anchors = [akLeft, akTop]
  Target = Book.Page
  Lines.Strings = (
    'one'
    '')
  DesignSize = (
    700
    484
    (
      1e-05
      alClient
      [akLeft]
      ()))
  Data = {
    00A1FF}
  Items = <
    item
      Inner = <>
    end>
  object TPage
  end
  inherited Panel1: TPanel [1]
    inline Frame1: TFrame [0]
    end
  end
end
)";

/// The line of the fault in `text`; 0 when there is none.
std::size_t FaultLine(std::string_view text) {
  try {
    Parse(text);
    return 0;
  } catch (const EFormFileError& error) {
    return error.GetLine();
  }
}

TEST(FormSyntax, PrintsWhatItParsed) { EXPECT_EQ(Print(Parse(Sample)), Sample); }

TEST(FormSyntax, JoinsThePiecesOfAString) {
  const TObjectNode root =
      Parse("\xEF\xBB\xBFOBJECT T S = 'a''b'#$41 +\r\n '\xC3\xA9' + '''' + '' End");
  EXPECT_EQ(std::get<std::wstring>(root.Properties.at(0).Value), L"a'bA\u00E9'");
}

TEST(FormSyntax, KeepsEveryCharacterOfALongString) {
  std::wstring text;
  for (int code = 0; code <= 0xFFFF; ++code) text += static_cast<wchar_t>(code);
  const TObjectNode root = Parse(Print({L"", L"T", 0, {{L"S", text}}}));
  EXPECT_TRUE(std::get<std::wstring>(root.Properties.at(0).Value) == text);
}

TEST(FormSyntax, ReadsTheHeadersOfObjects) {
  const struct {
    std::string_view Header;
    TObjectKind Kind;
    std::wstring_view Name;
    std::optional<std::int64_t> Order;
  } cases[] = {
      {"object B: TB", TObjectKind::Object, L"B", {}},
      {"INHERITED B: TB [1]", TObjectKind::Inherited, L"B", 1},
      {"inline B: TB[2]", TObjectKind::Inline, L"B", 2},
      {"object TB[ 0 ]", TObjectKind::Object, L"", 0},
  };
  for (const auto& [header, kind, name, order] : cases) {
    const TObjectNode root = Parse("object T\n" + std::string(header) + "\nend\nend");
    ASSERT_EQ(root.Children.size(), 1U) << header;
    const TObjectNode& child = root.Children[0];
    EXPECT_EQ(child.Kind, kind) << header;
    EXPECT_EQ(child.Name, name) << header;
    EXPECT_EQ(child.ClassName, L"TB") << header;
    EXPECT_EQ(child.Order, order) << header;
  }
  for (const std::string header : {"object B: TB []", "object B: TB [x]", "object B: TB [1 end",
                                   "object B: TB [1.5]", "inherited B: TB = 1"}) {
    EXPECT_EQ(FaultLine("object T\n\n" + header + "\nend\nend"), 3U) << header;
  }
}

TEST(FormSyntax, ReadsRealNumbersAndPrintsTheShortestDigits) {
  const struct {
    std::string_view Text;
    double Value;
    std::string_view Printed;
  } cases[] = {
      {"0.9258564814", 0.9258564814, "0.9258564814"},
      {"25.000000000000000000", 25, "25.0"},
      {"-25.5", -25.5, "-25.5"},
      {"1.5E-3", 0.0015, "0.0015"},
      {"-2e+2", -200, "-200.0"},
      {"1E300", 1e300, "1e+300"},
      {"0.1", 0.1, "0.1"},
      {"-0.0", -0.0, "-0.0"},
  };
  for (const auto& [text, value, printed] : cases) {
    const TObjectNode root = Parse("object T A = " + std::string(text) + " end");
    EXPECT_EQ(std::get<TReal>(root.Properties.at(0).Value).Value, value) << text;
    EXPECT_EQ(Print(root), "object T\n  A = " + std::string(printed) + "\nend\n") << text;
  }
  for (const std::string value : {"#6.5", "1.5.1", "1.5x", "1e", "1e+", "2E400", "$1.5"}) {
    EXPECT_EQ(FaultLine("object T\n\nA = " + value + "\nend"), 3U) << value;
  }
}

TEST(FormSyntax, NamesTheLineOfAFault) {
  for (const std::string line :
       {"A 1", "A = 'open", "A = 'a' + 1", "A = #65536", "A = 1x", "A = $", "A = --1",
        "A = 9223372036854775808", "A. = 1", "A = [a,]", "A = [1]", "A = (1 ]", "A = ('a',)",
        "A = {ABC}", "A = <end>", "object :", "object B end A = 1", "end end", "\xFF"}) {
    EXPECT_EQ(FaultLine("object T\n\n" + line + "\nend"), 3U) << line;
  }
}

TEST(FormSyntax, RefusesEveryCutOffFile) {
  for (std::size_t size = 0; size < Sample.size() - 1; ++size) {
    EXPECT_NE(FaultLine(Sample.substr(0, size)), 0U) << size;
  }
}

TEST(FormSyntax, RefusesAbsurdDepth) {
  for (const char* const level : {"object T\n", "A = <item\n"}) {
    std::string text = "object T\n";
    for (int i = 0; i < 100000; ++i) text += level;
    EXPECT_EQ(FaultLine(text), MaxDepth + 1U);
  }
}

TEST(FormSyntax, DamagedFilesAreRefusedOrPrintStably) {
  std::mt19937 random(1);  // NOLINT(cert-msc51-cpp): the cases must repeat.
  for (int round = 0; round < 3000; ++round) {
    std::string text(Sample);
    text[random() % text.size()] = static_cast<char>(random());
    text.insert(random() % text.size(), Sample.substr(random() % Sample.size(), random() % 4));
    if (FaultLine(text) != 0) continue;
    const std::string printed = Print(Parse(text));
    ASSERT_EQ(Print(Parse(printed)), printed) << text;
  }
}

}  // namespace
}  // namespace lumora::host::form_file
