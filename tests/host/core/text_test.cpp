#include "host/core/text.h"

#include <gtest/gtest.h>

#include "host/core/exceptions.h"
#include "host/core/strings.h"

namespace lumora::host {
namespace {

TEST(Text, ReadsWholeNumbersOnly) {
  EXPECT_EQ(TryStrToInt(L"-2147483648"), INT32_MIN);
  EXPECT_EQ(TryStrToInt(L"$FFFFFFFF"), -1);
  for (const wchar_t* const text : {L"", L"$", L"1x", L"--1", L"2147483648"}) {
    EXPECT_FALSE(TryStrToInt(text)) << text;
  }
}

TEST(Text, ConvertsUtf8AndReplacesWhatIsIllFormed) {
  EXPECT_EQ(FromUtf8(ToUtf8(L"a\u00E9\u20AC\U0001F600")), L"a\u00E9\u20AC\U0001F600");
  EXPECT_EQ(FromUtf8("\xC0\x80z\xE2\x82"), L"\uFFFDz\uFFFD");
}

TEST(StringList, ChangesOnceForARunAndNotForABadIndex) {
  TStringList list;
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  list.SetText(L"a\r\n\nb \"c\"\rd");
  list.Move(0, 3);
  EXPECT_THROW(list.Move(0, 4), EListError);
  EXPECT_EQ(list.GetCommaText(), LR"(,"b ""c""",d,a)");
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace lumora::host
