// Plays the guide's examples one after another, on forms of their own, and fails if any raises.
// The pictures are in the folder `art` beside the program. With an argument, saves there what the
// form of the components looks like in the end.

#include <cstdio>
#include <filesystem>
#include <span>

#include "examples/guide/components/components.h"
#include "examples/guide/guide.h"
#include "host/core/form_reader.h"
#include "packages/package.h"

namespace guide {
namespace {

std::filesystem::path ProgramFolder() {
  // GetModuleFileNameW returns the number of characters it wrote, without the terminating null, so
  // the resize below cuts the buffer down to the path itself.
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return std::filesystem::path(path).parent_path();
}

void PlaySections() {
  const TOwned<TForm> form(Create<TForm>(nullptr));
  form->SetBounds(100, 100, 400, 300);
  auto* const animation = Create<TluAnimation>(form.Get());
  animation->SetEffect(L"Blinds");
  animation->SetTime(300);
  auto* const pictures = Create<TluImageList>(form.Get());
  auto* const panel = Create<TluPanel>(form.Get());
  panel->SetParent(form.Get());
  panel->SetAlign(alClient);
  form->Show();

  RecolorPanel(*panel, animation);
  GivePanelItsAnimations(*panel, *animation);
  GiveBackground(*panel, *pictures, *form);
  PlayBetweenImages(*form);
  // Ends by hiding the form, so PlayBetweenImages, which draws on the form's canvas, has to come
  // before it.
  AnimateForm(*form);
  ShowGreeting();
}

void PlayComponents(const std::filesystem::path& art, std::span<wchar_t* const> arguments) {
  const TOwned<TForm> form(Create<TForm>(nullptr));
  form->SetBounds(50, 50, 780, 600);
  form->Show();
  TluAnimation& change = *AddAnimations(*form);
  // The one animation serves most of the calls below, so these 200 milliseconds set the pace for
  // them all.
  change.SetTime(200);
  TluImageList& pictures = *LoadPictures(*form, art);
  TluPngImageList& icons = *LoadIcons(*form, art);
  TluPngImageStorage& faces = *LoadFaces(*form, art);

  ShowPictures(*form, pictures, change);
  ShowIcon(*form, icons, change);
  AddPlayButton(*form, art, change);
  AddFacedButton(*form, faces, icons, change);
  AddLinks(*form, icons);
  AddHeadline(*form, change);
  AddReflection(*form);
  AddPatternPanel(*form, art, change);
  AddTicket(*form, faces, change);
  AddNotebook(*form, change);
  AddPageViewer(*form, change);
  AddToolBar(*form, icons, change);
  ShowWithEffect();
  ShowSplash(art);
  // Comes last, so that the saved picture holds every component added above.
  if (!arguments.empty()) SaveLook(*form, arguments[0]);
}

// Reads a form file, writes an edited copy to the temporary folder and reads that copy into a
// fresh form. It then feeds in a text whose second line names an unknown property, and gives true
// only if the message matches word for word. Registration comes first, because the reader looks up
// classes by name.
bool PlayFormFiles() {
  RegisterTripClasses();
  const std::filesystem::path edited = std::filesystem::temp_directory_path() / L"trip_form.form";
  EditTrip(ProgramFolder() / L"trip_form.form", edited);
  const TOwned<TForm> form(Create<TForm>(nullptr));
  ReadComponent(*form, ReadFile(edited));
  return FindFault(*form, "object Trip: TForm\n  Colour = clRed\nend\n") ==
         L"Line 2: TForm has no property Colour";
}

}  // namespace
}  // namespace guide

int wmain(int count, wchar_t** arguments) {
  using namespace guide;
  // Comes before the first form, component or bitmap, and as the first local it is also the last
  // to be destroyed.
  const TPackageScope package;
  bool failed = false;
  // Exceptions that reach the application's handler do not stop the run; they are printed and
  // remembered for the exit code.
  Application().OnException = [&](TObject* /*sender*/, const Exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    failed = true;
  };
  // PlaySections names the Blinds effect, so it must be registered by then.
  RegisterBlinds();
  RegisterChartGrabber();
  PlaySections();
  // Leaves out the program's own name: with a count of 1 the span is empty and no picture is
  // saved.
  PlayComponents(ProgramFolder() / L"art", {arguments + 1, arguments + count});
  if (!PlayFormFiles()) failed = true;
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
