#include "tests/support/warm_up.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "host/graphics/bitmap.h"
#include "host/graphics/png_image.h"
#include "host/ui/application.h"
#include "host/ui/dialogs/file_dialogs.h"
#include "host/ui/form.h"
#include "host/ui/screen.h"
#include "host/ui/standard/bit_btn.h"
#include "host/ui/standard/button.h"
#include "host/ui/standard/combo_box.h"
#include "host/ui/standard/combo_box_ex.h"
#include "host/ui/standard/edit.h"
#include "host/ui/standard/group_box.h"
#include "host/ui/standard/image.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/list_box.h"
#include "host/ui/standard/list_view.h"
#include "host/ui/standard/memo.h"
#include "host/ui/standard/paint_box.h"
#include "host/ui/standard/panel.h"
#include "host/ui/standard/scroll_bar.h"
#include "host/ui/standard/scroll_box.h"
#include "host/ui/standard/shape.h"
#include "host/ui/standard/speed_button.h"
#include "host/ui/standard/tree_view.h"
#include "host/ui/timer.h"
#include "tests/support/pump.h"

namespace lumora::test {
namespace {

using namespace host;

/// The first exception on a thread has the unwinder make its lock and what it keeps for the
/// thread.
void Raise() {
  try {
    throw std::runtime_error("warming up");
  } catch (const std::runtime_error&) {
  }
}

/// COM keeps the keys of the classes of the Windows Imaging Component open.
void WriteAndReadPng() {
  TBitmap bitmap;
  bitmap.SetSize(1, 1);
  TPngImage png;
  png.Assign(bitmap);
  TPngImage().LoadFromBytes(png.SaveToBytes());
}

template <class T>
void Add(TForm& form, int left) {
  T* const control = Create<T>(&form);
  control->SetBounds(left, 10, 60, 40);
  control->SetParent(&form);
}

/// The host keeps lists of its forms, canvases and windows, and the system's controls keep their
/// pictures.
void ShowEachControl() {
  const TOwned<TForm> form = CreateOwned<TForm>();
  form->SetBounds(100, 100, 800, 200);
  int left = 0;
  Add<TBitBtn>(*form, left += 10);
  Add<TButton>(*form, left += 40);
  Add<TComboBox>(*form, left += 40);
  Add<TComboBoxEx>(*form, left += 40);
  Add<TEdit>(*form, left += 40);
  Add<TGroupBox>(*form, left += 40);
  Add<TImage>(*form, left += 40);
  Add<TLabel>(*form, left += 40);
  Add<TListBox>(*form, left += 40);
  Add<TListView>(*form, left += 40);
  Add<TMemo>(*form, left += 40);
  Add<TPaintBox>(*form, left += 40);
  Add<TPanel>(*form, left += 40);
  Add<TScrollBar>(*form, left += 40);
  Add<TScrollBox>(*form, left += 40);
  Add<TShape>(*form, left += 40);
  Add<TSpeedButton>(*form, left += 40);
  Add<TTreeView>(*form, left += 40);
  form->Show();
  Pump();
  form->Repaint();
  Pump();
  // A graphic control's canvas is taken as it paints, and given back at once.
  auto* const box = Create<TPaintBox>(form.Get());
  box->SetParent(form.Get());
  box->GetCanvas().GetHandle();
}

/// The host finds its timers by their numbers; the application's list of what it owns keeps its
/// room.
void StartTimer() { Create<TTimer>(&Application())->Free(); }

/// The thread library keeps what it made for a thread that has ended, for the next.
void RunThread() {
  std::thread([] {}).join();
}

/// GoogleTest keeps a trace stack for each thread that has used one.
void Trace() { SCOPED_TRACE("warming up"); }

}  // namespace

void FillFileDialogCaches() {
  const TOwned<TForm> form = CreateOwned<TForm>();
  form->Show();
  SetForegroundWindow(form->GetHandle());
  PumpUntil([&] { return GetActiveWindow() == form->GetHandle(); });
  const TOwned<TOpenDialog> dialog = CreateOwned<TOpenDialog>();
  const TOwned<TTimer> timer = CreateOwned<TTimer>();
  timer->SetInterval(20);
  timer->OnTimer = [&](TObject*) {
    const HWND window = GetLastActivePopup(form->GetHandle());
    if (window == form->GetHandle() || !IsWindowVisible(window)) return;
    timer->SetEnabled(false);
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
  };
  dialog->Execute();
}

void FillHostCaches() {
  Application();
  Screen();
  Raise();
  Trace();
  WriteAndReadPng();
  StartTimer();
  RunThread();
  ShowEachControl();
  Pump();
}

}  // namespace lumora::test
