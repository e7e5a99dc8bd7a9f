#include "host/design/property_editor.h"

#include <gtest/gtest.h>

#include "host/core/exceptions.h"
#include "host/design/design_registry.h"
#include "tests/host/core/probes.h"

namespace lumora::host::probes {
namespace {

TEST(PropertyEditor, ShowsAndTakesFloatingPointNumbers) {
  const auto gauge = CreateOwned<TGauge>();
  const auto editor =
      CreatePropertyEditor(nullptr, *TGauge::Class().FindProperty(L"Ratio"), {gauge.Get()});
  EXPECT_EQ(editor->GetValue(), L"0.5");
  editor->SetValue(L" -1.5e-3 ");
  EXPECT_EQ(gauge->Ratio, -0.0015);
  EXPECT_EQ(editor->GetValue(), L"-0.0015");
  for (const wchar_t* const text : {L"", L"1,5", L"1.5x", L"inf", L"nan", L"1e999", L"$10"}) {
    EXPECT_THROW(editor->SetValue(text), EConvertError) << text;
  }
  EXPECT_EQ(gauge->Ratio, -0.0015);
}

TEST(PropertyEditor, ShowsASingleInTheDigitsOfAFloatAndKeepsItInRange) {
  const auto gauge = CreateOwned<TGauge>();
  const auto editor =
      CreatePropertyEditor(nullptr, *TGauge::Class().FindProperty(L"Share"), {gauge.Get()});
  editor->SetValue(L"0.1");
  EXPECT_EQ(gauge->Share, 0.1F);
  EXPECT_EQ(editor->GetValue(), L"0.1");
  for (const wchar_t* const text : {L"3.5e38", L"-1e39"}) {
    EXPECT_THROW(editor->SetValue(text), EConvertError) << text;
  }
  EXPECT_EQ(gauge->Share, 0.1F);
}

}  // namespace
}  // namespace lumora::host::probes
