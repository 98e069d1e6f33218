// Windows of other threads: a worker thread's dialog is skinned on that
// thread (made before or after the attach), follows a skin switch and a
// detach, and its skinning is released when the thread ends.
#include "tests/lvskin/InterfaceFixture.h"
#include "tests/skin/runtime/win/DialogThread.h"

namespace lvskin_test {
namespace {

using lanvero::testing::DialogThread;

void Pump() { PumpFor(10); }

class ThreadsTest : public InterfaceTest {};

TEST_F(ThreadsTest, AWorkerThreadsDialogIsSkinnedAndReleasedWithTheThread) {
  HWND main = MakeMainWindow();
  WarmUp();
  const Live unskinned = CountLive();
  ASSERT_EQ(lvskin_attach_file(BuiltSkin("paleglass").c_str()), LVSKIN_OK);
  PumpFor(50);
  const Live mainOnly = CountLive();
  {
    DialogThread worker(Pump);
    ASSERT_TRUE(PumpUntil([&] { return IsSkinned(worker.Dialog()); }));
    EXPECT_TRUE(IsSkinned(GetDlgItem(worker.Dialog(), IDOK)));
    lvskin_counts counts{};
    lvskin_get_counts(&counts);
    EXPECT_EQ(counts.threads, 2);
    EXPECT_EQ(counts.frame_skinners, 2);

    ASSERT_EQ(lvskin_attach_file(BuiltSkin("coalrim").c_str()), LVSKIN_OK);
    EXPECT_TRUE(IsSkinned(worker.Dialog()));
    worker.End(Pump);
  }
  PumpFor(50);
  EXPECT_EQ(CountLive(), mainOnly);
  EXPECT_TRUE(IsSkinned(main));
  lvskin_detach();
  PumpFor(50);
  EXPECT_EQ(CountLive(), unskinned);
}

TEST_F(ThreadsTest, AWorkerThreadsShownDialogIsSkinnedAtTheAttachAndGivenBackAtTheDetach) {
  DialogThread worker(Pump);
  ASSERT_EQ(lvskin_attach_file(BuiltSkin("paleglass").c_str()), LVSKIN_OK);
  ASSERT_TRUE(PumpUntil([&] { return IsSkinned(worker.Dialog()); }));
  lvskin_detach();
  EXPECT_FALSE(IsSkinned(worker.Dialog()));
  lvskin_counts counts{};
  lvskin_get_counts(&counts);
  EXPECT_EQ(counts.threads, 0);
  EXPECT_EQ(counts.frame_skinners, 0);
  EXPECT_EQ(counts.hooks, 0);
  worker.End(Pump);
}

}  // namespace
}  // namespace lvskin_test
