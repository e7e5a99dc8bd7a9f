#include <gtest/gtest.h>

#include <cstring>

#include "engine/lu_winapi.h"
#include "host/ui/screen.h"

namespace lumora {
namespace {

using TMetrics = int(WINAPI*)(int);
constexpr int FakeWidth = 12345;
void* Saved;

int WINAPI FakeMetrics(int metric) {
  return metric == SM_CXSCREEN ? FakeWidth : reinterpret_cast<TMetrics>(Saved)(metric);
}

/// A jump stub to GetSystemMetrics outside any module, on a read-only page with none after it.
class ApiHook : public testing::Test {
 protected:
  static constexpr std::size_t PageSize = 4096;
  static constexpr int StubOffset = 16;

  ApiHook() {
    VirtualAlloc(Page, PageSize, MEM_COMMIT, PAGE_READWRITE);
    std::memcpy(Page, static_cast<const void*>(&Real), sizeof Real);
    const auto operand = static_cast<std::int32_t>(
        sizeof(void*) == 8 ? -(StubOffset + 6) : reinterpret_cast<std::intptr_t>(Page));
    Stub[0] = 0xFF;
    Stub[1] = 0x25;
    std::memcpy(Stub + 2, &operand, sizeof operand);
    Page[PageSize - 2] = 0xFF;  // A stub that is cut off.
    Page[PageSize - 1] = 0x25;
    DWORD old = 0;
    VirtualProtect(Page, PageSize, PAGE_EXECUTE_READ, &old);
  }
  ~ApiHook() override {
    UnhookAPICall(nullptr, Fake, Saved);
    VirtualFree(Page, 0, MEM_RELEASE);
  }

  void Hook(void* stub) const {
    HookAPICall(L"user32.dll", L"GetSystemMetrics", stub, Fake, Saved);
  }
  int WidthThroughStub() const { return reinterpret_cast<TMetrics>(Stub)(SM_CXSCREEN); }

  void* const Real =
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetrics"));
  void* const Fake = reinterpret_cast<void*>(FakeMetrics);
  const int Width = TScreen::GetWidth();
  BYTE* const Page =
      static_cast<BYTE*>(VirtualAlloc(nullptr, 2 * PageSize, MEM_RESERVE, PAGE_NOACCESS));
  BYTE* const Stub = Page + StubOffset;
};

TEST_F(ApiHook, RedirectsCallsFromAnotherDllUntilUndone) {
  const int height = TScreen::GetHeight();
  Hook(nullptr);
  EXPECT_EQ(Saved, Real);
  EXPECT_EQ(TScreen::GetWidth(), FakeWidth);
  EXPECT_EQ(TScreen::GetHeight(), height);
  // The fast linker puts this program's address tables after the end of its import directory.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), FakeWidth);

  Hook(Stub);  // Already hooked.
  EXPECT_EQ(WidthThroughStub(), Width);

  UnhookAPICall(nullptr, Fake, Saved);
  EXPECT_EQ(Saved, nullptr);
  EXPECT_EQ(TScreen::GetWidth(), Width);
}

TEST_F(ApiHook, RedirectsAJumpStubAndKeepsItsProtection) {
  Hook(Stub);
  EXPECT_EQ(WidthThroughStub(), FakeWidth);
  UnhookAPICall(Stub, Fake, Saved);
  EXPECT_EQ(WidthThroughStub(), Width);
  UnhookAPICall(Stub, Fake, Saved);  // Not hooked.
  EXPECT_EQ(WidthThroughStub(), Width);

  MEMORY_BASIC_INFORMATION region{};
  VirtualQuery(Page, &region, sizeof region);
  EXPECT_EQ(region.Protect, DWORD{PAGE_EXECUTE_READ});
}

TEST_F(ApiHook, UnknownNamesChangeNothing) {
  HookAPICall(L"absent.dll", L"GetSystemMetrics", Stub, Fake, Saved);
  HookAPICall(L"user32.dll", L"Absent", Stub, Fake, Saved);
  EXPECT_EQ(Saved, nullptr);
  EXPECT_EQ(WidthThroughStub(), Width);
}

TEST_F(ApiHook, IgnoresWhatIsNoStub) {
  for (BYTE* address : {Stub + 1, Page + PageSize - 2, Page + PageSize - 1, Page + PageSize}) {
    Hook(address);
    EXPECT_EQ(TScreen::GetWidth(), FakeWidth);
    EXPECT_EQ(WidthThroughStub(), Width);
    UnhookAPICall(address, Fake, Saved);
  }
}

}  // namespace
}  // namespace lumora
