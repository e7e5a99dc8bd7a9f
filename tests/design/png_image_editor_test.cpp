/*
 * Works the modal PNG editor on an image held in a storage component, and checks when the working
 * copy reaches that image. Edit queues a script and then opens the editor, so the script runs in
 * the editor's message loop and reaches it through the global luPNGEditorForm. What the editor
 * holds is judged from its size label and from pixels captured off its preview. Choose does the
 * same for the file dialogs, which block in a message loop of their own.
 */
#include <filesystem>

#include "controls/lu_pngimagelist.h"
#include "design/lu_PngImageEditor.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/core/scope_guard.h"
#include "host/graphics/canvas.h"
#include "tests/support/form_fixture.h"
#include "tests/support/leak_check.h"
#include "tests/support/warm_up.h"

namespace lumora::test {
namespace {

// The pixels of the whole preview, 62001 of them. A colour counted this often fills it completely.
constexpr int PreviewArea = 249 * 249;

class PngImageEditor : public TFormFixture {
 protected:
  PngImageEditor() {
    // The sides differ, so a label with width and height swapped would not pass.
    TBitmap red(32, 16);
    red.GetCanvas().GetBrush().SetColor(clRed);
    red.GetCanvas().FillRect(Bounds(0, 0, 32, 16));
    Image.Assign(red);
  }

  /// Edits the item's image, with `script` as the user.
  void Edit(const std::function<void(TluPNGEditorForm&)>& script) {
    ShowForm();
    Later([&] {
      PumpUntil([] { return GetActiveWindow() == luPNGEditorForm->GetHandle(); });
      script(*luPNGEditorForm);
      // The editor may already be freed when the script ends, so that is asked before its modal
      // result.
      PumpUntil([] { return !luPNGEditorForm || luPNGEditorForm->GetModalResult() != mrNone; });
    });
    ExecutePngEditor(Image);
    EXPECT_FALSE(luPNGEditorForm);
  }

  /// Clicks a button, and confirms the file dialog that it opens.
  static void Choose(TButton& button, TOpenDialog& dialog, const std::filesystem::path& file) {
    dialog.SetFileName(std::filesystem::absolute(file).make_preferred().wstring());
    const HWND editor = luPNGEditorForm->GetHandle();
    const auto timer = CreateOwned<TTimer>();
    timer->SetInterval(20);
    timer->OnTimer = [&](TObject*) {
      // The system returns the editor itself while it has no popup, so the tick waits until
      // another window is up and visible.
      const HWND window = GetLastActivePopup(editor);
      if (window == editor || !IsWindowVisible(window)) return;
      timer->SetEnabled(false);
      PostMessageW(window, WM_COMMAND, IDOK, 0);
    };
    Click(CenterOf(button));
    // The timer's handler refers to locals of this function, so it must have stopped before they
    // go. Choose would wait forever on a button that opens no dialog.
    PumpUntil([&] { return !timer->GetEnabled(); });
  }

  static void ExpectPreview(std::wstring_view size, COLORREF color) {
    EXPECT_EQ(luPNGEditorForm->Label1->GetCaption(), size);
    EXPECT_EQ(CaptureClient(*luPNGEditorForm->PaintBox1).Count(color), PreviewArea);
  }

  TluPngImageStorage* Storage = Create<TluPngImageStorage>(Form.Get());
  // Refers into the storage, so it must be declared after it, and must not be used once the
  // storage is freed.
  TluPngImage& Image = Storage->GetPngImages().Add()->GetPngImage();
};

TEST_F(PngImageEditor, OnlyOkWritesTheWorkingCopyBack) {
  // The order matters: the button that accepts comes last, because it empties the image that the
  // earlier rounds expect to find red and 32 x 16.
  const std::vector<std::function<void()>> ways{
      [] { Click(CenterOf(*luPNGEditorForm->BitBtn2)); },
      [] { PressKey(VK_ESCAPE); },
      [] { SendMessageW(luPNGEditorForm->GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0); },
      [] { Click(CenterOf(*luPNGEditorForm->BitBtn1)); },
  };
  for (const auto& leave : ways) {
    Edit([&](TluPNGEditorForm& editor) {
      ExpectPreview(L"32 x 16", clRed);
      Click(CenterOf(*editor.Button2));
      ExpectPreview(L"0 x 0", clWhite);
      Click(CenterOf(*editor.Button3));  // With nothing to save, it opens no dialog.
      leave();
    });
    // The addresses tell whether this is the last way, which works because the loop takes the
    // elements by reference.
    EXPECT_EQ(Image.IsEmpty(), &leave == &ways.back());
  }
}

TEST_F(PngImageEditor, TheSizeIsInSightAndThePreviewBlendsOverWhite) {
  Image.CreateAlpha();
  // With zero alpha throughout, none of the red may show, while the size stays the same.
  for (int y = 0; y < 16; ++y) std::ranges::fill(Image.EditAlphaScanline(y), 0);
  Edit([](TluPNGEditorForm& editor) {
    ExpectPreview(L"32 x 16", clWhite);
    EXPECT_GE(editor.Label1->GetTop(), editor.BitBtn2->GetBoundsRect().Bottom);
    // Fewer pixels in the face colour than the label has in all means that its text was really
    // painted.
    EXPECT_LT(CaptureClient(*editor.Label1).Count(ColorToRGB(clBtnFace)),
              editor.Label1->GetWidth() * editor.Label1->GetHeight());
    editor.Close();
  });
}

TEST_F(PngImageEditor, TheImageOrTheDialogMayGoWhileItIsOpen) {
  Edit([](TluPNGEditorForm& editor) {
    Click(CenterOf(*editor.Button2));
    // The result says OK, but the editor is freed before it can be acted on, so the cleared copy
    // must not reach the image.
    editor.SetModalResult(mrOk);
    editor.Free();
  });
  EXPECT_EQ(Image.GetWidth(), 32);
  Edit([&](TluPNGEditorForm& editor) {
    // This takes the edited image away, and accepting then has nothing to write to.
    Storage->Free();
    Click(CenterOf(*editor.BitBtn1));
  });
}

#ifdef _WIN64  // Under QEMU, Wine hangs while it opens a file dialog.
// The string names the test below by suite and test, so a rename has to be made in both places.
const bool FileDialogCaches = FillCachesBefore(
    "PngImageEditor.ALoadedFileSurvivesABadOneAndIsSavedAndStored", FillFileDialogCaches);

TEST_F(PngImageEditor, ALoadedFileSurvivesABadOneAndIsSavedAndStored) {
  // The process id keeps test runs at the same time from sharing a file.
  const auto saved = std::filesystem::temp_directory_path() /
                     ("png_editor_" + std::to_string(GetCurrentProcessId()) + ".png");
  const TScopeGuard cleanUp([&] { std::filesystem::remove(saved); });
  TluPngImage expected;
  expected.LoadFromFile(DataPath("images/rgba_8.png").wstring());

  Edit([&](TluPNGEditorForm& editor) {
    Choose(*editor.Button1, *editor.OD, DataPath("images/rgba_8.png"));
    EXPECT_NE(editor.Label1->GetCaption(), L"32 x 16");
    EXPECT_LT(CaptureClient(*editor.PaintBox1).Count(clRed), PreviewArea);
    // The file fails to load and is reported once. That the good one survived shows in the saved
    // and stored bytes below.
    Choose(*editor.Button1, *editor.OD, DataPath("images/bad_deflate.png"));
    EXPECT_THAT(TakeReported(), testing::SizeIs(1));
    Choose(*editor.Button3, *editor.SD, saved);
    Click(CenterOf(*editor.BitBtn1));
  });

  TluPngImage file;
  file.LoadFromFile(saved.wstring());
  EXPECT_EQ(file.SaveToBytes(), expected.SaveToBytes());
  const auto copy = CreateOwned<TluPngImageStorage>();
  ReadComponent(*copy, WriteComponent(*Storage));
  EXPECT_EQ(copy->GetPngImages().GetItem(0).GetPngImage().SaveToBytes(), expected.SaveToBytes());
}
#endif

}  // namespace
}  // namespace lumora::test
