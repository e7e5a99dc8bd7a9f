#pragma once

namespace lumora::test {

/// The live GDI objects of this process. The system caches a few on first use, so do the work once
/// before taking the count to compare with.
int CountGdiObjects();
/// The windows of this thread: top-level, child and message-only.
int CountWindows();

}  // namespace lumora::test
