/*
 * Checks that ReadComponent fills live components from form text, that WriteComponent gives the
 * text back, and that a failed read leaves the components as they were. The fixture's FaultLine
 * reads into Root and returns the line of the fault, after checking that nothing half made is
 * left. The probes log their loading to a journal, whose hooks let a test raise or free components
 * in mid-read. The FormValues tests use a gauge to cover real numbers, lists and ranges, and the
 * code page test covers text that is not UTF-8.
 */
#include "host/core/form_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "host/core/form_writer.h"
#include "tests/host/core/probes.h"

namespace lumora::host::probes {
namespace {

constexpr std::string_view Sample = R"(object Root: TProbe
  Effect = ''
  Sides = [sdLeft, sdRight]
  Tint = $FF000005
  Peer = First.Inner
  Lines.Strings = (
    'one')
  Items = <
    item
      Value = 3
      Link = Root
    end>
  OnPing = Ping
  object First: TProbe
    Level = -2
    Effect = 'Fade'
    Tint = tiRed
    Items = <>
    Left = 8
    object Inner: TProbe
      Effect = 'Fade'
      Items = <>
    end
  end
  object TProbe
    Effect = 'Fade'
    Items = <>
  end
end
)";

class FormReader : public testing::Test {
 protected:
  std::size_t FaultLine(std::string_view text) {
    try {
      ReadComponent(*Root, text);
      return 0;
    } catch (const EFormFileError& error) {
      // Root may itself have been freed by a deed during the read. Otherwise it must have no
      // components or items and must not be loading, so a test that calls this has to start with a
      // Root that has none.
      EXPECT_TRUE(!Root || (Root->GetComponents().empty() && !Root->IsLoading() &&
                            Root->GetItems().GetCount() == 0));
      return error.GetLine();
    }
  }

  TJournal Journal;
  TOwned<TProbe> Root = CreateOwned<TProbe>();
};

TEST_F(FormReader, ReadsWhatIsWrittenBackAlike) {
  ReadComponent(*Root, Sample);
  // First is told before its child Inner, the unnamed probe logs an empty name, and the root comes
  // last, when all below it are loaded.
  EXPECT_TRUE(Journal.Take().ends_with(L"First loaded; Inner loaded;  loaded; Root loaded; "));
  ASSERT_TRUE(Root->First);
  EXPECT_EQ(Root->Peer.Get(), Root->First->FindComponent(L"Inner"));
  Root->OnPing(nullptr);
  EXPECT_EQ(Journal.Take(), L"Root ping; ");
  EXPECT_EQ(WriteComponent(*Root), Sample);
}

TEST_F(FormReader, WhatTheFileCannotNameIsLeftOut) {
  ReadComponent(*Root, Sample);
  const auto stranger = CreateOwned<TProbe>(L"Stranger");
  // The stranger is outside the tree being written, so neither the reference nor the handler has a
  // name in the file. Both are dropped, and the text equals the sample again.
  Root->First->Peer = stranger.Get();
  Root->First->OnPing = {stranger.Get(), &TProbe::Ping, L"Ping"};
  // Inner now refers to the last component, which is in the tree but has no name to write.
  Root->Peer->Peer = dynamic_cast<TProbe*>(Root->GetComponents().back());
  EXPECT_EQ(WriteComponent(*Root), Sample);
}

TEST_F(FormReader, MakesTwoRootsForOneOwner) {
  // This fails because the class is not registered yet: making a root from text has to find its
  // class by name, while reading into an existing one does not.
  EXPECT_THROW(CreateComponentFromText(Sample, Root.Get()), EFormFileError);
  RegisterClass(TProbe::Class());
  const TScopeGuard unregister([] { UnregisterClass(TProbe::Class()); });
  CreateComponentFromText(Sample, Root.Get());
  auto& second = dynamic_cast<TProbe&>(*CreateComponentFromText(Sample, Root.Get()));
  // The name Root is taken in this owner by the first one, so a number is added. Link = Root in
  // the text must still find the new root, not the older one that bears the name.
  EXPECT_EQ(second.GetName(), L"Root_1");
  EXPECT_EQ(second.GetItems()[0].Link.Get(), &second);
  EXPECT_THROW(CreateComponentFromText("object TProbe No = 1 end", Root.Get()), EFormFileError);
  // The failed third attempt left nothing with the owner.
  EXPECT_EQ(Root->GetComponents().size(), 2U);
}

TEST_F(FormReader, AFaultHasItsLineAndLeavesNothing) {
  const auto expectFault = [this](const std::string& line) {
    EXPECT_EQ(
        FaultLine("object TProbe Items = <item end>\nobject A: TProbe\n" + line + "\nend end"), 3U)
        << line;
  };
  // Some are one past a limit: 2147483648 for a 32-bit signed Level and $100000000 for a 32-bit
  // Tint. An unknown name in Peer is settled late, yet must be reported on its own line.
  for (const char* const line :
       {"No = 1", "Level.No = 1", "Lines.No = 1", "Lines = 1", "Depth = 1", "Level = 2147483648",
        "Level = 'a'", "Hint = 1", "Sides = [sdNo]", "Tint = $100000000", "Peer = No",
        "Peer = A.No", "OnPing = No", "OnPing = Count", "Items = <item No = 1 end>",
        "object TNo end", "object B: TProbe end object B: TProbe end"}) {
    expectFault(line);
  }
  expectFault("inherited B: TProbe end");
  // Real numbers and lists go only where their types are.
  for (const char* const line : {"Level = 1.5", "Level = (1)", "Left = 1.5", "Lines.Strings = (1)",
                                 "Lines.Strings = 'a'", "Peer = (A)", "Items = (1)"}) {
    expectFault(line);
  }
  EXPECT_EQ(FaultLine("\nobject TOther end"), 2U);
  // A missing resource is reported as such, not as a fault in a form file, as there is no line to
  // name.
  EXPECT_THROW(ReadComponentResource(*Root, nullptr, L"NO"), EResNotFound);
}

TEST_F(FormReader, AFaultLeavesTheRootAsItWas) {
  const TOwned peer = CreateOwned<TProbe>(L"Peer");
  Root->SetName(L"Before");
  Root->SetLevel(4);
  Root->Peer = peer.Get();
  Root->OnPing = {peer.Get(), &TProbe::Ping, L"Ping"};
  Root->GetLines().Add(L"kept");
  const std::string before = WriteComponent(*Root);
  const std::string_view read = R"(object Root: TProbe
  Level = 7
  Effect = ''
  Sides = [sdTop]
  Peer = Root
  Lines.Strings = ('read')
  OnPing = Ping
  Left = 9
)";
  // The faults come at different stages: an unknown property, an unknown class, and a reference
  // that cannot be refused until the names in the file are known.
  const std::string_view faults[] = {"  No = 1\nend", "  object TNo end\nend",
                                     "  object A: TProbe Peer = None end\nend"};
  for (const std::string_view fault : faults) {
    EXPECT_EQ(FaultLine(std::string(read) + std::string(fault)), 9U) << fault;
    EXPECT_EQ(WriteComponent(*Root), before) << fault;
    // Peer and the handler are checked apart from the text, because they point outside the tree
    // and the writer leaves them out.
    EXPECT_EQ(Root->Peer.Get(), peer.Get());
    Journal.Take();
    Root->OnPing(nullptr);
    EXPECT_EQ(Journal.Take(), L"Peer ping; ");
  }
}

TEST_F(FormReader, ReadsInheritedObjectsIntoTheComponentsThatAreThere) {
  ReadComponent(*Root, Sample);
  // Kept as plain pointers, to show below that the second read filled these same objects and did
  // not make new ones in their place.
  TProbe* const first = Root->First;
  auto* const inner = dynamic_cast<TProbe*>(first->FindComponent(L"Inner"));
  Journal.Take();
  ReadComponent(*Root, R"(inherited Root: TProbe
  Level = 5
  inherited First: TProbe [0]
    Level = 3
    inherited Inner: TProbe
      Effect = 'Wipe'
    end
    inline Added: TProbe [1]
    end
  end
end
)");
  EXPECT_TRUE(Journal.Take().ends_with(L"First loaded; Inner loaded; Added loaded; Root loaded; "));
  EXPECT_EQ(Root->First.Get(), first);
  EXPECT_EQ(first->FindComponent(L"Inner"), inner);
  EXPECT_EQ(first->GetLevel(), 3);
  EXPECT_EQ(inner->Effect, L"Wipe");
  EXPECT_EQ(Root->GetComponents().size(), 2U);
  // Inner was there already and Added is new; the root still has First and the unnamed probe.
  EXPECT_EQ(first->GetComponents().size(), 2U);
}

TEST_F(FormReader, AFaultGivesTheInheritedComponentsBackAsTheyWere) {
  ReadComponent(*Root, Sample);
  const std::string before = WriteComponent(*Root);
  TProbe* const first = Root->First;
  // An inherited object is looked for only among the components of the object it stands in, so
  // Inner is not found from the root.
  const std::pair<std::string_view, std::wstring_view> faults[] = {
      {"inherited Nobody: TProbe end", L"Inherited component Nobody not found"},
      {"inherited TProbe end", L"An inherited component needs a name or a place"},
      {"inherited First: TGauge end", L"A TGauge cannot be read into a TProbe"},
      {"inherited Inner: TProbe end", L"Inherited component Inner not found"},  // First's.
      {"object TNo end", L"Class TNo not found"},
  };
  for (const auto& [fault, message] : faults) {
    const std::string text = R"(inherited Root: TProbe
  Level = 8
  inherited First: TProbe
    Level = 9
    Left = 4
    Lines.Strings = ('read')
    Peer = Root
    object Made: TProbe
    end
  end
  )" + std::string(fault) + "\nend";
    try {
      ReadComponent(*Root, text);
      ADD_FAILURE() << fault;
    } catch (const EFormFileError& error) {
      // The ten lines before the fault have already changed Root and First and made a child. The
      // checks below want the same First, no longer loading, and the old text.
      EXPECT_EQ(error.GetMessage(), L"Line 11: " + std::wstring(message));
    }
    EXPECT_EQ(Root->First.Get(), first);
    EXPECT_FALSE(first->IsLoading());
    EXPECT_EQ(WriteComponent(*Root), before) << fault;
  }
}

TEST(FormValues, RealNumbersAndListsGoOnlyWhereTheirTypesAre) {
  const auto gauge = CreateOwned<TGauge>();
  ReadComponent(*gauge,
                "object TGauge\n  Ratio = -1.5E-3\n  Share = 2\n  Marks = (64 120 $FF)\nend");
  EXPECT_EQ(gauge->Ratio, -0.0015);
  EXPECT_EQ(gauge->Share, 2.0F);
  EXPECT_EQ(gauge->Marks, (std::vector{64, 120, 255}));
  // Share was read as 2 but is written as 2.0s, being a float, and $FF comes back as 255. The same
  // text serves below as the state to which each fault must return.
  const std::string written =
      "object TGauge\n  Ratio = -0.0015\n  Share = 2.0s\n  Marks = (\n    64\n"
      "    120\n    255)\nend\n";
  EXPECT_EQ(WriteComponent(*gauge), written);

  // 3.5e38 is a good double that Share cannot hold, so the message prints its value; 3.5e38s is
  // already out of range as a number, so the message quotes it as it was typed, capital E
  // included.
  const std::pair<std::string_view, std::wstring_view> faults[] = {
      {"Level = 0.5", L"Level takes no real number"},
      {"Level = (1 2)", L"Level takes no list"},
      {"Ratio = (0.5)", L"Ratio takes no list"},
      {"Ratio = '0.5'", L"Ratio takes a number"},
      {"Marks = 1", L"Marks takes a list"},
      {"Marks = (1 2.5)", L"Marks takes only whole numbers"},
      {"Marks = (1 'a')", L"Marks takes only whole numbers"},
      {"Marks = (2147483648)", L"Marks takes no 2147483648, which is not a value of Integer"},
      {"Marks = (1 -99999999999999999999)",
       L"Marks takes no -99999999999999999999, which is too large"},
      {"Marks = ((1))", L"Marks takes only whole numbers"},
      {"DesignSize = (700 484)", L"TGauge has no property DesignSize"},
      {"Share = 3.5e38", L"3.5e+38 is out of the range of Share"},
      {"Share = -1e300", L"-1e+300 is out of the range of Share"},
      {"Share = 3.5e38s", L"Share takes no 3.5e38s, which is out of range"},
      {"Share = -3.5E38s", L"Share takes no -3.5E38s, which is out of range"},
      {"Ratio = 1e999", L"Ratio takes no 1e999, which is out of range"},
      {"Ratio = 1e999c", L"Ratio takes no 1e999c, which is out of range"},
      {"Left =", L"Value expected"},
  };
  // A lone CR ends a line too.
  for (const std::string eol : {"\n", "\r\n", "\r"}) {
    for (const auto& [fault, message] : faults) {
      try {
        ReadComponent(*gauge, "object TGauge" + eol + "  Ratio = 1" + eol + "  " +
                                  std::string(fault) + eol + "end");
        ADD_FAILURE() << fault;
      } catch (const EFormFileError& error) {
        EXPECT_EQ(error.GetMessage(), L"Line 3: " + std::wstring(message));
      }
      EXPECT_EQ(WriteComponent(*gauge), written) << fault;
    }
  }

  // The writer refuses a value that is not a number, rather than write text that could not be read
  // back.
  gauge->Ratio = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(WriteComponent(*gauge), EWriteError);
}

TEST(FormValues, ASinglePrecisionPropertyIsWrittenInTheDigitsOfAFloat) {
  const struct {
    std::string_view Read;
    double Ratio;
    float Share;
    // Ratio is a double and Share a float, so 0.1s in Ratio shows the float's error,
    // 0.10000000149011612. The suffix c counts ten-thousandths, which makes 12345c into 1.2345,
    // and 16777217 has no float of its own and becomes 16777216.
    std::string_view Written;
  } cases[] = {
      {"Ratio = 0.1\n  Share = 0.1", 0.1, 0.1F, "Ratio = 0.1\n  Share = 0.1s"},
      {"Ratio = 0.1s\n  Share = 0.1s", 0.1F, 0.1F, "Ratio = 0.10000000149011612\n  Share = 0.1s"},
      {"Ratio = 12345c\n  Share = -12345c", 1.2345, -1.2345F, "Ratio = 1.2345\n  Share = -1.2345s"},
      {"Ratio = 45000.5d\n  Share = 45000.5D", 45000.5, 45000.5F,
       "Ratio = 45000.5\n  Share = 45000.5s"},
      {"Ratio = 1e300\n  Share = 3.4028235e38", 1e300, std::numeric_limits<float>::max(),
       "Ratio = 1e+300\n  Share = 3.4028235e+38s"},
      {"Ratio = -7\n  Share = 16777217", -7, 16777216, "Ratio = -7.0\n  Share = 16777216.0s"},
  };
  for (const auto& [read, ratio, share, written] : cases) {
    const auto gauge = CreateOwned<TGauge>();
    ReadComponent(*gauge, "object TGauge\n  " + std::string(read) + "\nend");
    EXPECT_EQ(gauge->Ratio, ratio) << read;
    EXPECT_EQ(gauge->Share, share) << read;
    const std::string text = WriteComponent(*gauge);
    EXPECT_EQ(text, "object TGauge\n  " + std::string(written) + "\nend\n") << read;
    const auto copy = CreateOwned<TGauge>();
    ReadComponent(*copy, text);
    // Reading the short digits back must give the very same float, not one merely close to it.
    EXPECT_EQ(copy->Share, share) << read;
  }
  const auto gauge = CreateOwned<TGauge>();
  gauge->Share = std::numeric_limits<float>::infinity();
  EXPECT_THROW(WriteComponent(*gauge), EWriteError);
}

TEST(FormCodePages, AFileThatIsNotUtf8IsReadInItsCodePage) {
  // The tests run with a Western ANSI code page.
  ASSERT_EQ(GetACP(), 1252U);
  const struct {
    std::string_view Strings;
    // Empty means calling the overload without a code page, which is not the same as passing one.
    std::optional<UINT> CodePage;
    std::vector<std::wstring> Lines;
  } cases[] = {
      {"'Caf\xE9' '\x80 5'", {}, {L"Caf\u00E9", L"\u20AC 5"}},
      {"'Caf\xE9' '\x80 5'", 1252, {L"Caf\u00E9", L"\u20AC 5"}},
      {"'\xCF\xF0\xE8\xE2\xE5\xF2'", 1251, {L"\u041F\u0440\u0438\u0432\u0435\u0442"}},
      {"'\xA5\xD5\xA5\xA9\xA5\xF3\xA5\xC8\xA5\xB5\xA5\xF3\xA5\xD7\xA5\xEB'",
       936,
       {L"\u30D5\u30A9\u30F3\u30C8\u30B5\u30F3\u30D7\u30EB"}},
      // A pair of bytes that happens to be UTF-8, in a file that is not.
      {"'\xCB\xA8' '\xC4'", 1251, {L"\u041B\u0401", L"\u0414"}},
      {"'\xC3\xA9' '\xE9'", {}, {L"\u00C3\u00A9", L"\u00E9"}},
      // UTF-8, whatever code page is named.
      {"'Caf\xC3\xA9' '\xD0\x9B'", 1251, {L"Caf\u00E9", L"\u041B"}},
  };
  for (const auto& [strings, codePage, lines] : cases) {
    const auto probe = CreateOwned<TProbe>();
    const std::string text = "object TProbe\n  Lines.Strings = (" + std::string(strings) + ")\nend";
    if (codePage) {
      ReadComponent(*probe, text, *codePage);
    } else {
      ReadComponent(*probe, text);
    }
    EXPECT_EQ(probe->GetLines().GetStrings(), lines) << strings;
    // What is written holds character codes, and reads back alike in any code page.
    const auto copy = CreateOwned<TProbe>();
    ReadComponent(*copy, WriteComponent(*probe), 936);
    EXPECT_EQ(copy->GetLines().GetStrings(), lines) << strings;
  }
}

TEST_F(FormReader, ACodePageThatTheSystemLacksIsRefusedBeforeReading) {
  Journal.Take();
  for (const UINT codePage : {12345U, 65535U}) {
    EXPECT_THROW(ReadComponent(*Root, Sample, codePage), EConvertError) << codePage;
  }
  EXPECT_TRUE(Root->GetComponents().empty());
  // The sample would have named it Root, so the empty name shows that not even the first line was
  // applied.
  EXPECT_EQ(Root->GetName(), L"");
  EXPECT_EQ(Journal.Take(), L"");
}

TEST_F(FormReader, AFaultInAFileReadWhileLoadingNamesOnlyItsOwnLine) {
  const TOwned inner = CreateOwned<TProbe>();
  Journal.On(L"Root loaded", [&] { ReadComponent(*inner, "object TProbe\n\n  No = 1\nend"); });
  try {
    ReadComponent(*Root, "object Root: TProbe\nend");
    ADD_FAILURE() << "The inner fault was lost";
  } catch (const EFormFileError& error) {
    EXPECT_EQ(error.GetLine(), 3U);
    EXPECT_EQ(error.GetMessage(), L"Line 3: TProbe has no property No");
  }
}

TEST_F(FormReader, SurvivesWhatTheComponentsDo) {
  // A foreign exception, the loss of the component being read and the loss of the root must each
  // end as an EFormFileError with a line. The deeds hold Root by reference, so they act on the one
  // made for the round.
  const std::function<void()> deeds[] = {[] { throw std::runtime_error("no"); },
                                         [&] { Root->First->Free(); }, [&] { Root.Reset(); }};
  // A fault while Level is set belongs to that property's line, 15; one raised as First is told
  // that it is loaded belongs to the line of its header, 14.
  for (const auto& [point, line] : {std::pair(L"First level", 15U), {L"First loaded", 14U}}) {
    for (const auto& deed : deeds) {
      Root = CreateOwned<TProbe>();
      Journal.On(point, deed);
      EXPECT_EQ(FaultLine(Sample), line);
    }
  }
}

}  // namespace
}  // namespace lumora::host::probes
