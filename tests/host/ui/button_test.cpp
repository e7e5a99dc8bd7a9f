/*
 * Drives buttons through keys, clicks, paints and modal loops, and checks which clicks arrive,
 * what ShowModal returns and what is drawn. AddButton gives each button a handler that logs a
 * name, so the log shows which button answered and in what order. Where a button must end a modal
 * form, its message is posted from OnActivate, because ShowModal does not return before the form
 * has ended.
 */
#include <map>

#include "host/ui/standard/bit_btn.h"
#include "host/ui/standard/memo.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {
namespace {

using namespace host;
using testing::ElementsAre;

class Button : public TFormFixture {
 protected:
  template <class T = TButton>
  T* AddButton(int top, const std::string& name) {
    T* const button = Add<T>(Bounds(10, top, 90, 25));
    button->OnClick = Logs(name);
    return button;
  }
};

TEST_F(Button, KeysReachTheRightButton) {
  auto* const edit = Add<TEdit>(Bounds(200, 10, 100, 21));
  auto* const memo = Add<TMemo>(Bounds(200, 40, 100, 60));
  auto* const other = AddButton(70, "other");
  other->SetCaption(L"Ot&her");
  AddButton(10, "ok")->SetDefault(true);
  AddButton(40, "cancel")->SetCancel(true);
  ShowForm();

  // Enter in a one-line edit goes to the default button, and Alt+H to the button whose caption
  // marks that letter. H alone is text for the edit.
  edit->SetFocus();
  PressKey(VK_RETURN);
  PressKey('H', {VK_MENU});
  PressKey('H');
  EXPECT_THAT(TakeLog(), ElementsAre("ok", "other"));
  EXPECT_EQ(edit->GetText(), L"h");

  // Tab follows the order of creation, so the memo comes next. It keeps Enter as a line break,
  // while Escape still reaches the cancel button.
  PressKey(VK_TAB);
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  EXPECT_THAT(TakeLog(), ElementsAre("cancel"));
  EXPECT_EQ(memo->GetText(), L"\r\n");

  // A focused button takes Enter before the default one does, so "ok" stays out of the log. The
  // two entries come from Enter and Space; H adds none once the button is disabled.
  PressKey(VK_TAB);
  PressKey(VK_RETURN);
  PressKey(VK_SPACE);
  other->SetEnabled(false);
  PressKey('H');
  EXPECT_THAT(TakeLog(), ElementsAre("other", "other"));
}

TEST_F(Button, BothClicksOfADoubleClickCount) {
  const std::vector<TButton*> buttons{AddButton(10, "plain"), AddButton<TBitBtn>(40, "glyph")};
  ShowForm();
  // Windows reports the second press as a double-click message if the window's class asks for
  // those, so a button that heeded plain presses alone would log one entry instead of two.
  for (TButton* const button : buttons) DoubleClick(CenterOf(*button));
  EXPECT_THAT(Log, ElementsAre("plain", "plain", "glyph", "glyph"));
}

// The system's button asks its parent to paint its background, and then draws its face.
TEST_F(Button, APaintOfTheFormBehindMayFreeTheButton) {
  auto* const button = AddButton(10, "click");
  ShowForm();
  // Finishes the pending paints before OnPaint is set, so that the handler runs for the repaint
  // below.
  Pump();
  const TWeak alive(button);
  // Kept apart, since the button cannot be asked for its window once it is freed.
  const HWND window = button->GetHandle();
  bool painted = false;
  Form->OnPaint = [&](TObject*) {
    painted = true;
    // The form may be painted more than once, and the button must be freed only once.
    if (alive) alive->Free();
  };
  // RDW_UPDATENOW paints before the call returns, so the button is freed in the midst of its own
  // paint.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_TRUE(painted);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(Button, AStandardKindEndsAModalFormUntilItsGlyphIsReplaced) {
  auto* const button = AddButton<TBitBtn>(10, "click");
  button->SetKind(bkOK);
  Form->OnActivate = [&](TObject*) { PostMessageW(button->GetHandle(), WM_KEYDOWN, VK_RETURN, 0); };
  EXPECT_EQ(Form->ShowModal(), mrOk);
  EXPECT_EQ(button->GetCaption(), L"OK");
  // Resizing the glyph counts as replacing it, which turns the kind into bkCustom.
  button->GetGlyph().SetSize(4, 4);
  EXPECT_EQ(button->GetKind(), bkCustom);
}

TEST_F(Button, EachStandardKindBringsItsCaptionGlyphAndModalResult) {
  const struct {
    TBitBtnKind Kind;
    std::wstring_view Caption;
    TModalResult Result;
    bool Default;
    bool Cancel;
  } cases[] = {
      {bkOK, L"OK", mrOk, true, false},
      {bkCancel, L"Cancel", mrCancel, false, true},
      {bkHelp, L"&Help", mrNone, false, false},
      {bkYes, L"&Yes", mrYes, true, false},
      {bkNo, L"&No", mrNo, false, true},
      {bkClose, L"&Close", mrNone, false, false},
      {bkAbort, L"Abort", mrAbort, false, false},
      {bkRetry, L"&Retry", mrRetry, false, false},
      {bkIgnore, L"&Ignore", mrIgnore, false, false},
      {bkAll, L"&All", mrAll, false, false},
  };
  std::map<std::vector<COLORREF>, TBitBtnKind> glyphs;
  for (const auto& [kind, caption, result, isDefault, cancel] : cases) {
    auto* const button = AddButton<TBitBtn>(10, "click");
    button->SetKind(kind);
    EXPECT_EQ(button->GetCaption(), caption) << kind;
    EXPECT_EQ(button->GetModalResult(), result) << kind;
    EXPECT_EQ(button->GetDefault(), isDefault) << kind;
    EXPECT_EQ(button->GetCancel(), cancel) << kind;
    EXPECT_EQ(button->GetNumGlyphs(), 2) << kind;
    TBitmap& glyph = button->GetGlyph();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < glyph.GetHeight(); ++y) {
      for (int x = 0; x < glyph.GetWidth(); ++x) pixels.push_back(glyph.GetCanvas().GetPixel(x, y));
    }
    // The bottom-left pixel gives the transparent colour. The pixels are stored row by row, so in
    // a glyph of 4 x 3 it would be at index (3 - 1) * 4 = 8.
    const COLORREF transparent = pixels.at((glyph.GetHeight() - 1) * glyph.GetWidth());
    EXPECT_GT(std::ranges::count(pixels, transparent), 100) << kind;
    EXPECT_GT(std::ranges::count_if(pixels, [&](COLORREF pixel) { return pixel != transparent; }),
              60)
        << kind;
    // Equal pixels make equal keys, and emplace leaves an existing entry alone, so the size of the
    // map is the number of distinct glyphs.
    glyphs.emplace(pixels, kind);
    button->Free();
  }
  // The tick of bkOK and bkYes alike; every other kind has a glyph of its own.
  EXPECT_EQ(glyphs.size(), std::size(cases) - 1);
}

TEST_F(Button, ACloseButtonClosesItsFormAndTheOthersEndAModalForm) {
  auto* const button = AddButton<TBitBtn>(10, "click");
  button->SetKind(bkClose);
  ShowForm();
  Click(CenterOf(*button));
  EXPECT_FALSE(Form->GetVisible());
  EXPECT_THAT(TakeLog(), ElementsAre("click"));

  for (const TBitBtnKind kind : {bkAll, bkRetry}) {
    button->SetKind(kind);
    // The form that the close button hid is shown again as a modal one, and its loop fetches the
    // posted click.
    Form->OnActivate = [&](TObject*) { PostMessageW(button->GetHandle(), BM_CLICK, 0, 0); };
    EXPECT_EQ(Form->ShowModal(), kind == bkAll ? mrAll : mrRetry);
  }
}

TEST_F(Button, TheGlyphIsTransparentAndHasADisabledPicture) {
  auto* const button = AddButton<TBitBtn>(10, "click");
  TBitmap& glyph = button->GetGlyph();
  glyph.SetSize(20, 10);
  // Two pictures of 10 x 10 lie side by side on fuchsia, the colour of the bottom-left pixel. The
  // normal one has 3 x 3 = 9 red pixels and the disabled one 4 x 4 = 16 lime ones, which are the
  // counts expected below.
  for (const auto& [color, area] : {std::pair{clFuchsia, Bounds(0, 0, 20, 10)},
                                    {clRed, Bounds(2, 2, 3, 3)},
                                    {clLime, Bounds(12, 2, 4, 4)}}) {
    glyph.GetCanvas().GetBrush().SetColor(color);
    glyph.GetCanvas().FillRect(area);
  }
  button->SetNumGlyphs(2);
  ShowForm();
  EXPECT_EQ(CaptureClient(*button).Count(clRed), 9);
  EXPECT_EQ(CaptureClient(*button).Count(clFuchsia), 0);
  button->SetEnabled(false);
  EXPECT_EQ(CaptureClient(*button).Count(clLime), 16);
}

}  // namespace
}  // namespace lumora::test
