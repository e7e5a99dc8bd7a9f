// The packages as a designer meets them: loaded at run time, by a program that does not link them.

#include <optional>

#include "host/core/handle.h"
#include "host/core/text.h"
#include "host/design/design_registry.h"
#include "host/graphics/bitmap.h"
#include "host/ui/screen.h"
#include "tests/design/design_fixture.h"
#include "tests/support/leak_check.h"

namespace lumora::test {
namespace {

using namespace host;

// The 18 names stand in the order in which the palette has to list them, as the whole sequence is
// compared and not just the set.
constexpr std::wstring_view PaletteOrder =
    L"TluAnimationList TluAnimationForm TluLayeredSplashForm TluImageList TluImage TluXButton "
    L"TluButtonLabel TluXLabel TluReflectLabel TluPngImageList TluPngXButton TluPngImageStorage "
    L"TluPngImageView TluPanel TluNoteBook TluToolBarEx TluPngImagePanel TluPageViewer";

// ASSERT_NE leaves only this helper: if the export is missing, the test fails but goes on past the
// call. The cast holds only for exports that take and return nothing.
void Call(HMODULE module, const char* name) {
  const FARPROC routine = GetProcAddress(module, name);
  ASSERT_NE(routine, nullptr) << name;
  reinterpret_cast<void (*)()>(routine)();
}

// Reads the exported variable lumora::MultiTimer by its mangled name. GetProcAddress gives the
// address of the variable itself, so it is read through, not called. A module without that export
// gives an empty reference.
TWeak<TTimer> EngineTimerOf(HMODULE module) {
  const FARPROC multiTimer = GetProcAddress(module, "_ZN6lumora10MultiTimerE");
  return multiTimer ? *reinterpret_cast<const TWeak<TTimer>*>(multiTimer) : nullptr;
}

class PackageLoading : public TFormFixture, public testing::WithParamInterface<std::wstring> {
 protected:
  /// Makes each component of the palette on a designed form, and opens the list designer.
  void Design(HMODULE module) {
    Form = CreateOwned<TForm>();
    TRecordingDesigner designer(*Form);
    std::vector<std::wstring_view> names;
    for (const auto& [page, type] : GetPalette()) {
      // Other pages may be registered too, and their components are not under test.
      if (page != L"Lumora") continue;
      names.push_back(type->GetName());
      TComponent* const component = CreateComponent(*type, Form.Get());
      component->SetParentComponent(Form.Get());
      EXPECT_TRUE(component->IsDesigning());
      CreateComponentEditor(&designer, *component)->Edit();
      if (GetParam() == L"lumora12.dll") ExpectPaletteBitmap(module, type->GetName());
    }
    EXPECT_EQ(names, SplitNames(PaletteOrder));
    ShowForm();
    // One is the designed form, and the other was opened by an editor above.
    EXPECT_EQ(Screen().GetForms().size(), 2U);
    // The components' code lives in the module, so they must go before the caller finalizes and
    // unloads it.
    Form.Reset();
  }

  static void ExpectPaletteBitmap(HMODULE module, std::wstring_view name) {
    TBitmap icon;
    icon.LoadFromResourceName(module, name);
    EXPECT_EQ(std::tuple(icon.GetWidth(), icon.GetHeight(), icon.GetPixelFormat()),
              std::tuple(24, 24, pf4bit));
  }
};

// The design registry's lists keep their room once a package has registered its components.
const bool RegistryCaches = FillCachesBefore("Editions/PackageLoading", [] {
  const TModuleHandle module(LoadLibraryW(L"lumora12.dll"));
  for (const char* const routine : {"Initialize", "Register", "Finalize"})
    Call(module.Get(), routine);
});

// The first pass has nothing to compare with, so value_or sets its counts against themselves. The
// second must end with the same counts: 3 windows and 50 objects after the first pass, then 3 and
// 51, would fail. What a first load leaves once is thus allowed, and what each load adds is not.
TEST_P(PackageLoading, RegistersItsComponentsAndLeavesNothingBehindTwice) {
  // The fixture's own form would otherwise be counted among the screen's forms below.
  Form.Reset();
  std::optional<std::pair<int, int>> handles;
  for (int load = 0; load < 2; ++load) {
    TModuleHandle module(LoadLibraryW(GetParam().c_str()));
    ASSERT_TRUE(module);
    Call(module.Get(), "Initialize");
    Call(module.Get(), "Register");
    EXPECT_EQ(GetEditorCount(), 8);
    Design(module.Get());
    // Copied while the module is loaded, since the variable it comes from is unmapped with it. The
    // copy then tells whether the timer itself has gone.
    const TWeak<TTimer> timer = EngineTimerOf(module.Get());
    EXPECT_TRUE(timer);
    Call(module.Get(), "Finalize");
    module.Reset();
    Pump();

    // A reference to the module left over would keep it loaded, and the second pass would not
    // start afresh.
    EXPECT_EQ(GetModuleHandleW(GetParam().c_str()), nullptr);
    EXPECT_TRUE(GetPalette().empty() && Screen().GetForms().empty());
    EXPECT_TRUE(Application().GetComponents().empty());
    EXPECT_EQ(GetEditorCount(), 0);
    EXPECT_FALSE(timer);
    // A lookup reads the name of every registered class, so one that was left behind would crash.
    EXPECT_EQ(FindClass(L"TluAnimation"), nullptr);
    const std::pair now(CountWindows(), CountGdiObjects());
    EXPECT_EQ(now, handles.value_or(now));
    handles = now;
  }
}

TEST_P(PackageLoading, ItsComponentsAreRefusedUntilItStarts) {
  const TModuleHandle module(LoadLibraryW(GetParam().c_str()));
  ASSERT_TRUE(module);
  Call(module.Get(), "Register");
  // Taken after Register, so that only what the refused components leave can make a difference.
  const std::pair before(CountWindows(), CountGdiObjects());
  std::vector<const TClassInfo*> types;
  for (const auto& [page, type] : GetPalette()) {
    if (page == L"Lumora") types.push_back(type);
  }
  for (const TClassInfo* const type : types) {
    try {
      CreateComponent(*type, Form.Get());
      ADD_FAILURE() << ToUtf8(std::wstring(type->GetName())) << " made";
    } catch (const EInvalidOperation& error) {
      EXPECT_EQ(error.GetMessage(),
                L"The Lumora package has not been started: make a TPackageScope before any of its "
                L"components and bitmaps, and keep it until they are gone");
    }
  }
  EXPECT_TRUE(Form->GetComponents().empty());
  EXPECT_EQ(std::pair(CountWindows(), CountGdiObjects()), before);
  Call(module.Get(), "Initialize");
  // The same classes that were refused can now be made, so a refusal leaves no lasting mark on
  // them.
  for (const TClassInfo* const type : types) CreateComponent(*type, Form.Get());
  EXPECT_EQ(Form->GetComponents().size(), types.size());
  // The components go before Finalize, and the module is released last, at the end of the scope.
  Form.Reset();
  Call(module.Get(), "Finalize");
}

INSTANTIATE_TEST_SUITE_P(Editions, PackageLoading,
                         testing::Values(L"lumora12.dll", L"lumoraxe4.dll"));

}  // namespace
}  // namespace lumora::test
