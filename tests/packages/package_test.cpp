/*
 * Tests the package from inside a program that has it loaded: its counted start and stop, its
 * refusals while stopped, its version resource and the zlib functions it exports. The test
 * environment has already called Initialize once, and the tests that stop the package rely on that
 * being the only start outstanding. They must leave it started again for the tests that follow.
 */
#include "packages/package.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/lu_ani.h"
#include "engine/lu_bitmap.h"
#include "engine/lu_winapi.h"
#include "engine/package_module.h"
#include "packages/lu_zlib.h"
#include "tests/packages/package_caches.h"

namespace lumora {
namespace {

constexpr const wchar_t* FileName = LUMORA_EDITION_12 ? L"lumora12.dll" : L"lumoraxe4.dll";

void* Export(HMODULE module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(module, name));
}

// Takes the theme function's pointer as the sign: it is set while the package runs and null once
// it has stopped.
bool IsStarted() { return winapi::OpenThemeData != nullptr; }

TEST(Package, StartsAndStopsThroughItsUndecoratedExports) {
  ASSERT_EQ(PackageModule(), GetModuleHandleW(FileName));
  const auto initialize = reinterpret_cast<void (*)()>(Export(PackageModule(), "Initialize"));
  const auto finalize = reinterpret_cast<void (*)()>(Export(PackageModule(), "Finalize"));
  ASSERT_TRUE(initialize && finalize);

  // The starts outstanding go from 1 to 2 and back to 1 here, then to 0 at the next finalize. The
  // one too many must leave them at 0, or the initialize after it would not start the package.
  initialize();
  finalize();
  EXPECT_TRUE(IsStarted());
  finalize();  // Matches the test program's own call.
  EXPECT_FALSE(IsStarted());
  finalize();  // One too many.
  initialize();
  EXPECT_TRUE(IsStarted());
  test::FillPackageCaches();
}

TEST(Package, RefusesItsBitmapsAndComponentsWhileStopped) {
  // Turns success and refusal alike into a string, so that both can be compared in one line.
  const auto made = [](auto make) {
    try {
      make();
      return std::wstring(L"made");
    } catch (const EInvalidOperation& error) {
      return error.GetMessage();
    }
  };
  const auto bitmap = [] { TluBitmap(4, 4).Clear(luColor(1, 2, 3, 255)); };
  const auto animation = [] { CreateOwned<TluAnimation>(); };
  Finalize();  // The test program's own start.
  {
    // Starts the package again at the end of the block, even if an exception leaves it.
    const TScopeGuard restart([] { Initialize(); });
    const std::wstring refused =
        L"The Lumora package has not been started: make a TPackageScope before any of its "
        L"components and bitmaps, and keep it until they are gone";
    EXPECT_EQ(made(bitmap), refused);
    EXPECT_EQ(made(animation), refused);
  }
  EXPECT_EQ(made(bitmap), L"made");
  EXPECT_EQ(made(animation), L"made");
}

TEST(Package, UnitRunsItsSectionsOnTheFirstAndTheLastCall) {
  // Static, so that the sections can use it without capturing, and cleared because a repeated run
  // would find the old text.
  static std::string log;
  log.clear();
  TUnit unit(
      [] {
        log += 'I';
        if (log.size() == 1) throw std::runtime_error("The first attempt fails.");
      },
      [] { log += 'F'; });

  EXPECT_THROW(unit.Initialize(), std::runtime_error);
  unit.Finalize();
  unit.Initialize();
  unit.Initialize();
  unit.Finalize();
  EXPECT_EQ(log, "II");
  unit.Finalize();
  unit.Finalize();
  unit.Initialize();
  EXPECT_EQ(log, "IIFI");
}

TEST(Package, CarriesVersionInformation) {
  std::array<wchar_t, MAX_PATH> path{};
  GetModuleFileNameW(PackageModule(), path.data(), MAX_PATH);
  std::vector<char> block(GetFileVersionInfoSizeW(path.data(), nullptr));
  ASSERT_TRUE(GetFileVersionInfoW(path.data(), 0, block.size(), block.data()));
  const auto query = [&](const std::wstring& key) {
    void* value = nullptr;
    UINT size = 0;
    // The pointer leads into the block, which must therefore outlive each use of it.
    return VerQueryValueW(block.data(), key.c_str(), &value, &size) ? value : nullptr;
  };
  const auto text = [&](const std::wstring& name) {
    return static_cast<const wchar_t*>(query(L"\\StringFileInfo\\040904B0\\" + name));
  };

  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(query(L"\\"));
  ASSERT_NE(fixed, nullptr);
  std::wstring version;
  // The halves 1 and 2, then 3 and 4, give ".1.2.3.4", and the leading dot is cut off below.
  for (const DWORD pair : {fixed->dwFileVersionMS, fixed->dwFileVersionLS})
    version += L'.' + std::to_wstring(HIWORD(pair)) + L'.' + std::to_wstring(LOWORD(pair));
  EXPECT_STREQ(text(L"FileVersion"), version.substr(1).c_str());
  EXPECT_STREQ(text(L"OriginalFilename"), FileName);
}

// The test program does not link against zlib: these calls go through the package's exports.
TEST(Zlib, RoundTripsAndChecksums) {
  std::vector<Bytef> plain(4000, 'a');
  std::vector<Bytef> packed(100);
  std::vector<Bytef> unpacked(plain.size());
  z_stream stream{};
  const auto connect = [&](std::vector<Bytef>& from, std::vector<Bytef>& to) {
    stream.next_in = from.data();
    stream.avail_in = from.size();
    stream.next_out = to.data();
    stream.avail_out = to.size();
  };

  ASSERT_EQ(deflateInit(&stream, Z_BEST_COMPRESSION), Z_OK);
  connect(plain, packed);
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  deflateEnd(&stream);
  ASSERT_EQ(inflateInit(&stream), Z_OK);
  // Hands over all 100 bytes, though the packed data is shorter: inflate stops at the end of its
  // stream.
  connect(packed, unpacked);
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  inflateEnd(&stream);
  EXPECT_EQ(unpacked, plain);

  const auto* digits = reinterpret_cast<const Bytef*>("123456789");
  EXPECT_EQ(crc32(0, digits, 9), 0xCBF43926);
  // Adler-32 starts from 1, not 0: the low half is 1 plus the digits' codes, 477, which makes
  // 0x1DE.
  EXPECT_EQ(adler32(1, digits, 9), 0x091E01DEU);
  // Equal addresses show that the package forwards to the zlib DLL and holds no copy of its own.
  EXPECT_EQ(Export(PackageModule(), "deflate"), Export(GetModuleHandleW(L"zlib1.dll"), "deflate"));
}

}  // namespace
}  // namespace lumora
