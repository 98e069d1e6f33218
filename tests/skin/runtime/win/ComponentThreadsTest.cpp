// A skin component takes another thread in (InstallThread): the worker's
// dialog is skinned on the worker by an engine of the worker's own, follows
// the component's skin change, is given back by UnInstallThread, and a
// worker that ends takes its skinning with it.
#include <gtest/gtest.h>

#include "framework/base/GdiObject.h"

#include "skin/runtime/SkinMessages.h"
#include "skin/runtime/threads/SkinThreads.h"
#include "skin/runtime/tracking/EngineCounts.h"
#include "tests/skin/runtime/win/DialogThread.h"
#include "tests/skin/runtime/win/SkinnedFormFixture.h"

namespace lanvero::testing {
namespace {

using ComponentThreadsTest = SkinnedFormTest;

bool Skinned(HWND window) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(window, WM_SKINQUERY, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer) && answer == 1;
}

void Pump() { PumpFor(10); }

bool PumpUntilSkinned(HWND window, bool skinned) {
  const DWORD start = GetTickCount();
  while (Skinned(window) != skinned) {
    if (GetTickCount() - start > 3000) return false;
    Pump();
  }
  return true;
}

TEST_F(ComponentThreadsTest, AThreadTakenInIsSkinnedOnItsOwnThreadUntilLetGo) {
  MakeSkinnedForm();
  DialogThread worker(Pump);
  ASSERT_NE(worker.Dialog(), nullptr);
  PumpFor(50);
  EXPECT_FALSE(Skinned(worker.Dialog()));
  const int mainFrames = LiveSkinners().frameSkinners;

  skin_->UnInstallThread(worker.Id());  // never taken in: nothing happens
  skin_->InstallThread(worker.Id());
  ASSERT_TRUE(PumpUntilSkinned(worker.Dialog(), true));
  EXPECT_TRUE(Skinned(GetDlgItem(worker.Dialog(), IDOK)));
  EXPECT_EQ(LiveSkinners().frameSkinners, mainFrames + 1);
  EXPECT_EQ(SkinThreads::Get().CountLive().threads, 1);
  // The main thread's tracker knows nothing of the worker's window.
  EXPECT_EQ(SkinManager().FrameSkinnerOf(worker.Dialog()), nullptr);

  skin_->LoadFromFile(BuiltSkinFile("coalrim"));
  PumpFor(50);
  EXPECT_TRUE(Skinned(worker.Dialog()));

  skin_->UnInstallThread(worker.Id());
  EXPECT_TRUE(PumpUntilSkinned(worker.Dialog(), false));
  EXPECT_EQ(LiveSkinners().frameSkinners, mainFrames);
  EXPECT_EQ(SkinThreads::Get().CountLive().hooks, 0);
  worker.End(Pump);
}

TEST_F(ComponentThreadsTest, AThreadThatEndsReleasesItsSkinning) {
  MakeSkinnedForm();
  const int mainFrames = LiveSkinners().frameSkinners;
  const int mainControls = LiveSkinners().controlSkinners;
  const int gdi = framework::LiveGdiHandles();
  {
    DialogThread worker(Pump);
    skin_->InstallThread(worker.Id());
    ASSERT_TRUE(PumpUntilSkinned(worker.Dialog(), true));
    worker.End(Pump);
  }
  PumpFor(30);
  EXPECT_EQ(LiveSkinners().frameSkinners, mainFrames);
  EXPECT_EQ(LiveSkinners().controlSkinners, mainControls);
  EXPECT_EQ(framework::LiveGdiHandles(), gdi);
  EXPECT_EQ(SkinThreads::Get().CountLive().threads, 0);
  EXPECT_EQ(SkinThreads::Get().CountLive().hooks, 0);
}

}  // namespace
}  // namespace lanvero::testing
