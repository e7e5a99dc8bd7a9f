// The least program that can stand in for the IDE: it loads a package, and lets you try each of its
// editors on a sample form. With --tour FOLDER it tries them itself, and saves screenshots there.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "examples/designer/loaded_package.h"
#include "examples/designer/main_form.h"
#include "host/ui/application.h"

namespace designer {
namespace {

int Run(std::span<wchar_t* const> arguments) {
  const bool touring = arguments.size() == 3 && std::wstring_view(arguments[1]) == L"--tour";
  if (!touring && arguments.size() > 1) {
    throw Exception(L"Usage: designer [PACKAGE [--tour FOLDER]]");
  }

  const std::wstring file = arguments.empty() ? L"lumora12.dll" : arguments[0];
  const TLoadedPackage package(file);
  TMainForm* const form = Application().CreateForm<TMainForm>();
  form->SetCaption(L"Lumora Designer - " + file);
  std::optional<examples::TTour> tour;
  if (touring) tour.emplace(*form, arguments[2], [&] { form->Tour(*tour); });
  return Application().Run();  // It frees the forms, so the package goes after its components.
}

}  // namespace
}  // namespace designer

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, wchar_t* /*line*/,
                    int /*show*/) {
  try {
    return designer::Run({__wargv + 1, __wargv + __argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
