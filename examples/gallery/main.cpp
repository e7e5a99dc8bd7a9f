// The gallery shows what Lumora can do. With --tour FOLDER it shows itself: it clicks through its
// pages, checks what happens, and saves screenshots in that folder.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "examples/gallery/main_form.h"
#include "examples/gallery/splash_form.h"
#include "host/ui/application.h"
#include "packages/package.h"

namespace gallery {
namespace {

int Run(std::span<wchar_t* const> arguments) {
  const bool touring = arguments.size() == 2 && std::wstring_view(arguments[0]) == L"--tour";
  if (!touring && !arguments.empty()) throw Exception(L"Usage: gallery [--tour FOLDER]");

  TMainForm* const form = Application().CreateForm<TMainForm>();
  TSplashForm* const splash = Application().CreateForm<TSplashForm>();
  std::optional<TTour> tour;
  if (touring) {
    splash->WaitForClick();
    tour.emplace(*form, arguments[1], [=](TTour& played) {
      splash->Tour(played);
      form->Tour(played);
    });
  }
  splash->ShowModal();
  return Application().Run();
}

}  // namespace
}  // namespace gallery

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, wchar_t* /*line*/,
                    int /*show*/) {
  try {
    const lumora::TPackageScope package;
    return gallery::Run({__wargv + 1, __wargv + __argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
