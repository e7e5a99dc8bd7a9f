#pragma once

// The code of docs/components.md: each file here holds a component's snippet, which begins with the
// includes that it needs. The pictures come from the folder `art`.

#include <filesystem>
#include <string>
#include <string_view>

#include "controls/lu_controls.h"
#include "controls/lu_image.h"
#include "engine/lu_ani.h"

lumora::TluAnimation* AddAnimations(lumora::host::TForm& form);
void ShowWithEffect();
void ShowSplash(const std::filesystem::path& art);
lumora::TluImageList* LoadPictures(lumora::host::TComponent& owner,
                                   const std::filesystem::path& art);
lumora::TluPngImageList* LoadIcons(lumora::host::TComponent& owner,
                                   const std::filesystem::path& art);
lumora::TluPngImageStorage* LoadFaces(lumora::host::TComponent& owner,
                                      const std::filesystem::path& art);
void ShowPictures(lumora::host::TForm& form, lumora::TluImageList& pictures,
                  lumora::TluAnimation& change);
void ShowIcon(lumora::host::TForm& form, lumora::TluPngImageList& icons,
              lumora::TluAnimation& change);
void AddPlayButton(lumora::host::TForm& form, const std::filesystem::path& art,
                   lumora::TluAnimation& hover);
void AddFacedButton(lumora::host::TForm& form, lumora::TluPngImageStorage& faces,
                    lumora::TluPngImageList& icons, lumora::TluAnimation& hover);
void AddLinks(lumora::host::TForm& form, lumora::TluPngImageList& icons);
void AddHeadline(lumora::host::TForm& form, lumora::TluAnimation& change);
void AddReflection(lumora::host::TForm& form);
void AddPatternPanel(lumora::host::TForm& form, const std::filesystem::path& art,
                     lumora::TluAnimation& change);
void AddTicket(lumora::host::TForm& form, lumora::TluPngImageStorage& faces,
               lumora::TluAnimation& change);
void AddNotebook(lumora::host::TForm& form, lumora::TluAnimation& turn);
void AddPageViewer(lumora::host::TForm& form, lumora::TluAnimation& turn);
void AddToolBar(lumora::host::TForm& form, lumora::TluPngImageList& icons,
                lumora::TluAnimation& glow);
void SaveLook(lumora::host::TControl& control, const std::filesystem::path& file);
void SaveScreen(const lumora::host::TRect& area, const std::filesystem::path& file);
void RegisterTripClasses();
void EditTrip(const std::filesystem::path& from, const std::filesystem::path& to);
std::wstring FindFault(lumora::host::TForm& form, std::string_view text);
std::string ReadFile(const std::filesystem::path& file);
