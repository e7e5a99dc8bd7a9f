/*
 * Opens the system's file and colour dialogs and checks what the components hold after Cancel and
 * after OK. Execute blocks until the dialog closes, so Answer starts a timer first, whose ticks
 * arrive in the dialog's own message loop and press the button.
 */
#include <filesystem>

#include "host/ui/dialogs/color_dialog.h"
#include "host/ui/dialogs/file_dialogs.h"
#include "host/ui/timer.h"
#include "tests/support/form_fixture.h"
#include "tests/support/leak_check.h"
#include "tests/support/warm_up.h"

namespace lumora::test {
namespace {

using namespace host;

class CommonDialogs : public TFormFixture {
 protected:
  /// Executes the dialog, and presses one of its buttons once it is up.
  bool Answer(
      TCommonDialog& dialog, int button, const std::function<void()>& meanwhile = [] {}) {
    ShowForm();
    const auto timer = CreateOwned<TTimer>();
    timer->SetInterval(20);
    timer->OnTimer = [&](TObject*) {
      const HWND window = GetLastActivePopup(Form->GetHandle());
      // The form is its own last active popup until a dialog opens; the next tick then looks
      // again.
      if (window == Form->GetHandle() || !IsWindowVisible(window)) return;
      // Stopped before the callback and the post, so that later ticks do not answer again.
      timer->SetEnabled(false);
      meanwhile();
      PostMessageW(window, WM_COMMAND, button, 0);
    };
    return dialog.Execute();
  }
};

#ifdef _WIN64  // Under QEMU, Wine hangs while it opens a file dialog.
// The string has to match the suite and name of the test below.
const bool FileDialogCaches = FillCachesBefore(
    "CommonDialogs.FileDialogsGiveAFullPathOnlyWhenConfirmed", FillFileDialogCaches);

TEST_F(CommonDialogs, FileDialogsGiveAFullPathOnlyWhenConfirmed) {
  auto* const save = Create<TSaveDialog>(Form.Get());
  save->SetFilter(L"PNG image|*.png");
  save->SetDefaultExt(L"png");
  save->SetFileName(L"no_such_picture");
  EXPECT_FALSE(Answer(*save, IDCANCEL));
  EXPECT_EQ(save->GetFileName(), L"no_such_picture");
  EXPECT_TRUE(Answer(*save, IDOK));
  EXPECT_TRUE(std::filesystem::path(save->GetFileName()).is_absolute());
  EXPECT_TRUE(save->GetFileName().ends_with(L"\\no_such_picture.png"));

  auto* const open = Create<TOpenDialog>(Form.Get());
  // Frees the component while its Execute is still running; the call must still return, and with
  // false.
  EXPECT_FALSE(Answer(*open, IDCANCEL, [&] { open->Free(); }));
}
#endif

TEST_F(CommonDialogs, TheColorDialogGivesAPlainColor) {
  auto* const dialog = Create<TColorDialog>(Form.Get());
  dialog->SetColor(clHighlight);
  EXPECT_FALSE(Answer(*dialog, IDCANCEL));
  EXPECT_EQ(dialog->GetColor(), clHighlight);
  EXPECT_TRUE(Answer(*dialog, IDOK));
  // Cancel kept the symbolic system colour, whereas OK puts its resolved RGB value in its place.
  EXPECT_EQ(static_cast<COLORREF>(dialog->GetColor()), ColorToRGB(clHighlight));
}

}  // namespace
}  // namespace lumora::test
