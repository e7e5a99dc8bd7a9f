/*
 * Checks that Parse turns form text into a tree of nodes, that Print turns the tree back into
 * text, and that bad text is refused with the right line. Good input is compared by the values in
 * the tree, by the printed text, or by both; bad input goes through FaultLine, or is caught
 * directly where the message matters too. The last tests cut off, nest and damage text to show
 * that the parser ends with a value or an EFormFileError, whatever it is given.
 */
#include "host/core/form_file/parser.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "host/core/form_file/printer.h"

namespace lumora::host::form_file {
namespace {

// This must stay in the printer's own layout, down to the indents, the digits and the last line
// end, as one test expects it back unchanged. Others cut it short or damage it.
constexpr std::string_view Sample = R"(object Main: TMain
  Left = -9223372036854775808
  Ratio = -0.9258564814
  Scale = 0.1s
  Price = 12345.0c
  Day = 45000.5d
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
  // Lines count from 1, which leaves 0 free to mean success. An exception of another type is not
  // caught, so it fails the test that called.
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
  // The counter is an int because a 16-bit wchar_t can never pass 0xFFFF, and the loop would not
  // end. The text takes in quotes, control characters and unpaired surrogates.
  for (int code = 0; code <= 0xFFFF; ++code) text += static_cast<wchar_t>(code);
  const TObjectNode root = Parse(Print({L"", L"T", 0, {{L"S", text}}}));
  EXPECT_TRUE(std::get<std::wstring>(root.Properties.at(0).Value) == text);
}

TEST(FormSyntax, ReadsTheHeadersOfObjects) {
  const struct {
    std::string_view Header;
    TObjectKind Kind;
    std::wstring_view Name;
    // Empty when the header has no brackets, which is not the same as [0].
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
    // The header stands on the third line, after a blank one, so a fault noticed only at a later
    // token would give a higher number.
    EXPECT_EQ(FaultLine("object T\n\n" + header + "\nend\nend"), 3U) << header;
  }
}

TEST(FormSyntax, ReadsRealNumbersAndPrintsTheShortestDigits) {
  using enum TRealType;
  const struct {
    std::string_view Text;
    double Value;
    TRealType Type;
    std::string_view Printed;
  } cases[] = {
      {"0.9258564814", 0.9258564814, Extended, "0.9258564814"},
      {"25.000000000000000000", 25, Extended, "25.0"},
      {"-25.5", -25.5, Extended, "-25.5"},
      {"1.5E-3", 0.0015, Extended, "0.0015"},
      {"-2e+2", -200, Extended, "-200.0"},
      {"1E300", 1e300, Extended, "1e+300"},
      {"0.1", 0.1, Extended, "0.1"},
      {"-0.0", -0.0, Extended, "-0.0"},
      {"1.5s", 1.5, Single, "1.5s"},
      {"0.1S", 0.1F, Single, "0.1s"},
      {"0.100000001s", 0.1F, Single, "0.1s"},
      {"-2e3s", -2000, Single, "-2000.0s"},
      {"3.4028235e38s", 3.4028235e38F, Single, "3.4028235e+38s"},
      {"12345c", 12345, Currency, "12345.0c"},
      {"-12345.5C", -12345.5, Currency, "-12345.5c"},
      {"45000.5d", 45000.5, Date, "45000.5d"},
      {"2D", 2, Date, "2.0d"},
  };
  for (const auto& [text, value, type, printed] : cases) {
    const TObjectNode root = Parse("object T A = " + std::string(text) + " end");
    const TReal real = std::get<TReal>(root.Properties.at(0).Value);
    // This comparison takes -0.0 and 0.0 as equal, so only the printed text below shows that the
    // sign was kept. A Currency value is compared as written, 12345 for 12345c, not scaled.
    EXPECT_EQ(real.Value, value) << text;
    EXPECT_EQ(real.Type, type) << text;
    EXPECT_EQ(Print(root), "object T\n  A = " + std::string(printed) + "\nend\n") << text;
  }
  // Besides malformed digits and suffixes, these hold values beyond their type: 3.5e38s is above
  // the largest float, 1e-50s would vanish to zero as a float, and 1e19c is past the 64-bit limit
  // of about 9.22e18.
  for (const std::string value :
       {"#6.5", "1.5.1", "1.5x", "1e", "1e+", "2E400", "$1.5", "1.5sx", "1s5", "1st", "1.5s.5",
        "1sd", "3.5e38s", "1e-50s", "1e19c", "-1e19c", "-s", "1e400d"}) {
    EXPECT_EQ(FaultLine("object T\n\nA = " + value + "\nend"), 3U) << value;
  }
}

TEST(FormSyntax, ReadsEverySigned64BitNumber) {
  // The lowest number has a magnitude one above the highest, so whether the digits fit depends on
  // the sign: $8000000000000000 is refused alone and accepted after a minus.
  const std::pair<std::string_view, std::int64_t> cases[] = {
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"$7FFFFFFFFFFFFFFF", std::numeric_limits<std::int64_t>::max()},
      {"-$8000000000000000", std::numeric_limits<std::int64_t>::min()},
      {"-0", 0},
  };
  for (const auto& [text, value] : cases) {
    const TObjectNode root = Parse("object T A = " + std::string(text) + " end");
    EXPECT_EQ(std::get<TNumber>(root.Properties.at(0).Value).Value, value) << text;
  }
  // The last is minus two to the power 64, which would wrap round to 0 if the digits were gathered
  // in 64 bits without a check.
  for (const std::string value : {"-9223372036854775809", "9223372036854775808",
                                  "$8000000000000000", "-18446744073709551616"}) {
    EXPECT_EQ(FaultLine("object T\n\nA = " + value + "\nend"), 3U) << value;
  }
}

TEST(FormSyntax, NamesTheLineOfAFault) {
  // LF, CR LF and a lone CR each end a line.
  const std::pair<std::string_view, std::size_t> lineEnds[] = {
      {"\n", 1}, {"\r\n", 1}, {"\r", 1}, {"\r\r", 2}, {"\r\r\n", 2}};
  for (const auto& [end, lines] : lineEnds) {
    for (const std::string line :
         {"A 1", "A = 'open", "A = 'a' + 1", "A = #65536", "A = 1x", "A = $", "A = --1",
          "A = 9223372036854775808", "A. = 1", "A = [a,]", "A = [1]", "A = (1 ]", "A = ('a',)",
          "A = {ABC}", "A = <end>", "object :", "object B end A = 1", "end end", "\xD7"}) {
      const std::string eol(end);
      EXPECT_EQ(FaultLine("object T" + eol + eol + line + eol + "end"), 1 + 2 * lines)
          << line << " after " << testing::PrintToString(end);
    }
  }
}

TEST(FormSyntax, AMissingValueIsReportedOnTheLineOfItsName) {
  for (const std::string next :
       {"end", "  Top = 1\nend", "  Top.Left = 1\nend", "  object B: TB\n  end\nend",
        "  inherited B: TB\n  end\nend", "  INLINE B: TB\n  end\nend", "",
        "  Items = <\n    item\n      Left =\n    end>\nend"}) {
    try {
      Parse("object T\n\n  Left =\n" + next);
      ADD_FAILURE() << next;
    } catch (const EFormFileError& error) {
      EXPECT_EQ(error.GetMessage(), L"Line 3: Value expected") << next;
    }
  }
  try {
    Parse("object T\n  Items = <\n    item\n      Left =\n    end>\nend");
    ADD_FAILURE();
  } catch (const EFormFileError& error) {
    EXPECT_EQ(error.GetMessage(), L"Line 4: Value expected");
  }
}

/// Marks what it decodes, and reads each byte as the character of its value.
std::wstring Marked(std::string_view bytes) {
  std::wstring text = L"<";
  // Where char is signed, a byte such as E9 would widen to FFE9 without the step through unsigned
  // char.
  for (const char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return text + L'>';
}

TEST(FormSyntax, ReadsAFileThatIsNotUtf8InItsCodePage) {
  const struct {
    std::string_view Strings;
    bool Decoder;
    std::vector<std::wstring> Read;
  } cases[] = {
      {"'Caf\xC3\xA9' 'd''or'", true, {L"Caf\u00E9", L"d'or"}},
      {"'Caf\xE9'", false, {L"Caf\u00E9"}},
      {"'Caf\xE9' 'd''or'", true, {L"<Caf\u00E9>", L"<d>'<or>"}},
      // A pair that happens to be UTF-8, in a file that is not.
      {"'\xC3\xA9' '\xE9'", true, {L"<\u00C3\u00A9>", L"<\u00E9>"}},
      {"'\xA5\xD5\xA5\xA9'#233 + 'x'", true, {L"<\u00A5\u00D5\u00A5\u00A9>\u00E9<x>"}},
  };
  // The marks show what the decoder was given. A file that is valid UTF-8 never reaches it; in
  // another, each run between quotes goes to it alone, so 'd''or' gives <d>'<or>, and a character
  // code such as #233 stays outside the marks.
  for (const auto& [strings, decoder, read] : cases) {
    const std::string text = "object T\n  S = (" + std::string(strings) + ")\nend";
    const TObjectNode root = decoder ? Parse(text, Marked) : Parse(text);
    const TList& list = std::get<TList>(root.Properties.at(0).Value);
    ASSERT_EQ(list.size(), read.size()) << strings;
    for (std::size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(std::get<std::wstring>(list[i]), read[i]) << strings;
    }
  }
  // The byte-order mark makes a file UTF-8, whatever else it holds.
  const TObjectNode marked = Parse("\xEF\xBB\xBFobject T S = 'Caf\xE9' end", Marked);
  // No marks appear, so the decoder was not used, and the byte that is not UTF-8 became the
  // replacement character.
  EXPECT_EQ(std::get<std::wstring>(marked.Properties.at(0).Value), L"Caf\uFFFD");
}

TEST(FormSyntax, NamesMayHoldTheLettersAndDigitsOfAnyScript) {
  const std::pair<std::string_view, std::wstring_view> names[] = {
      {"Bouton\xC3\xA9", L"Bouton\u00E9"},
      {"\xD0\x9A\xD0\xBD\xD0\xBE\xD0\xBF\xD0\xBA\xD0\xB0", L"\u041A\u043D\u043E\u043F\u043A\u0430"},
      {"\xE6\x8C\x89\xE9\x92\xAE"
       "1",
       L"\u6309\u94AE1"},
      // A combining accent, and an Arabic-Indic digit.
      {"e\xCC\x81_\xD9\xA3", L"e\u0301_\u0663"},
      // Beyond the first 65,536 characters, in the two halves of UTF-16.
      {"\xF0\x9D\x90\x80x",
       L"\xD835\xDC00"
       L"x"},
  };
  for (const auto& [bytes, name] : names) {
    const std::string text =
        "object " + std::string(bytes) + ": TButton\n  OnClick = " + std::string(bytes) + "\nend\n";
    const TObjectNode root = Parse(text);
    EXPECT_EQ(root.Name, name) << bytes;
    EXPECT_EQ(std::get<TIdentifier>(root.Properties.at(0).Value).Name, name) << bytes;
    // Names are printed back in UTF-8 as they are, not as character codes, which only strings
    // have.
    EXPECT_EQ(Print(root), text) << bytes;
  }
  // A file that is not UTF-8 has its names in its code page too.
  EXPECT_EQ(Parse("object Bouton\xE9: TButton end").Name, L"Bouton\u00E9");

  const std::pair<std::string_view, std::wstring_view> faults[] = {
      {"\xC3\x97", L"'\u00D7' is not a valid identifier"},
      {"\xCC\x81x", L"'\u0301x' is not a valid identifier"},
      {"\xD9\xA3x", L"'\u0663x' is not a valid identifier"},
      {"A\xE2\x80\x94"
       "B",
       L"'A\u2014B' is not a valid identifier"},
      {"\xD7", L"'\u00D7' is not a valid identifier"},
  };
  for (const auto& [bytes, message] : faults) {
    try {
      Parse("object T\n  " + std::string(bytes) + " = 1\nend");
      ADD_FAILURE() << bytes;
    } catch (const EFormFileError& error) {
      EXPECT_EQ(error.GetMessage(), L"Line 2: " + std::wstring(message)) << bytes;
    }
  }
}

TEST(FormSyntax, RefusesEveryCutOffFile) {
  // The bound leaves out the text that lacks only its last line end, since that is a complete
  // file. Size 0 shows that an empty file is refused too.
  for (std::size_t size = 0; size < Sample.size() - 1; ++size) {
    EXPECT_NE(FaultLine(Sample.substr(0, size)), 0U) << size;
  }
}

TEST(FormSyntax, RefusesAbsurdDepth) {
  for (const char* const level : {"object T\n", "A = <item\n"}) {
    std::string text = "object T\n";
    for (int i = 0; i < 100000; ++i) text += level;
    // Each level takes one line and the root takes the first, so the level past the limit starts
    // on line MaxDepth + 1. Reading on to the missing ends would report a line near 100,000
    // instead.
    EXPECT_EQ(FaultLine(text), MaxDepth + 1U);
  }
}

TEST(FormSyntax, DamagedFilesAreRefusedOrPrintStably) {
  std::mt19937 random(1);  // NOLINT(cert-msc51-cpp): the cases must repeat.
  for (int round = 0; round < 3000; ++round) {
    std::string text(Sample);
    text[random() % text.size()] = static_cast<char>(random());
    text.insert(random() % text.size(), Sample.substr(random() % Sample.size(), random() % 4));
    // Being refused is a good outcome for damaged text. What is accepted may print differently
    // from the input, but printing must settle after one pass.
    if (FaultLine(text) != 0) continue;
    const std::string printed = Print(Parse(text));
    ASSERT_EQ(Print(Parse(printed)), printed) << text;
  }
}

}  // namespace
}  // namespace lumora::host::form_file
