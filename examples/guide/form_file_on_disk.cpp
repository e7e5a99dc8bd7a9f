// The guide's form file on disk.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "controls/lu_controls/notebook.h"
#include "controls/lu_controls/page_viewer.h"
#include "controls/lu_controls/x_label.h"
#include "host/core/class_info.h"
#include "host/core/form_file/syntax.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/ui/form.h"

using namespace lumora;
using namespace lumora::host;

// The classes that a file names, and that no field of the form declares, must be registered. The
// pages of notebooks and viewers are, and so are the host's own classes.
void RegisterTripClasses() {
  RegisterClass(TluXLabel::Class());
  RegisterClass(TluNoteBook::Class());
  RegisterClass(TluPageViewer::Class());
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void EditTrip(const std::filesystem::path& from, const std::filesystem::path& to) {
  const TOwned<TForm> form(Create<TForm>(nullptr));
  // A file from an older IDE that is not UTF-8: ReadComponent(*form, text, 1252) for its code page.
  ReadComponent(*form, ReadFile(from));
  auto& greeting = dynamic_cast<TluXLabel&>(*form->FindComponent(L"Greeting"));
  greeting.SetCaption(L"Hello again");
  std::ofstream(to, std::ios::binary) << WriteComponent(*form);
}

// What is wrong with a file, or nothing. After a fault the form is as it was before the reading.
std::wstring FindFault(TForm& form, std::string_view text) {
  try {
    ReadComponent(form, text);
    return {};
  } catch (const EFormFileError& fault) {
    // GetLine() gives the line, GetFault() the fault, and GetMessage() both, as in
    // "Line 2: TForm has no property Colour".
    return fault.GetMessage();
  }
}
