#pragma once

#include <memory>

#include "controls/lu_pngimage.h"
#include "engine/unit.h"
#include "host/ui/dialogs/file_dialogs.h"
#include "host/ui/form.h"
#include "host/ui/standard/bit_btn.h"
#include "host/ui/standard/label.h"
#include "host/ui/standard/paint_box.h"

namespace lumora {

/// The "PngImage Editor" dialog, which loads, clears, saves and previews a working copy of a PNG.
class LU_API TluPNGEditorForm : public TForm {
  LU_CLASS
 public:
  TWeak<TButton> Button1;  ///< "Load..."
  TWeak<TButton> Button2;  ///< "Clear"
  TWeak<TOpenDialog> OD;
  TWeak<TBitBtn> BitBtn1;      ///< "OK"
  TWeak<TBitBtn> BitBtn2;      ///< "Cancel"
  TWeak<TPaintBox> PaintBox1;  ///< The preview.
  TWeak<TLabel> Label1;        ///< The size.
  TWeak<TButton> Button3;      ///< "Save..."
  TWeak<TSaveDialog> SD;

  /// The working copy, which lives from OnCreate to OnDestroy.
  std::unique_ptr<TluPngImage> FPngImage;

 private:
  void FormCreate(TObject* sender);
  void FormDestroy(TObject* sender);
  void FormShow(TObject* sender);
  void PaintBox1Paint(TObject* sender);
  void Button1Click(TObject* sender);
  void Button2Click(TObject* sender);
  void Button3Click(TObject* sender);
  void BitBtn1Click(TObject* sender);
  void BitBtn2Click(TObject* sender);

  void ShowImage();
};

/// The dialog that ExecutePngEditor has open, or null.
LU_API extern TWeak<TluPNGEditorForm> luPNGEditorForm;

/// Edits a copy of `editImage` in the modal dialog, and writes it back on OK. The image may be
/// destroyed meanwhile.
LU_API void ExecutePngEditor(TluPngImage& editImage);

namespace units {
LU_API extern TUnit lu_PngImageEditor;
}

}  // namespace lumora
