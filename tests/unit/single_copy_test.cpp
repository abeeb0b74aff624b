// tests/unit/single_copy_test.cpp: two copies of the Launcher deciding which
// of them runs, over the host model of the session's named locks. Both
// copies run the real check; the test switches the current process between
// them and lets the first copy act while the second one waits.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/host/host_platform.h"
#include "shell/single_copy.h"
#include "state/launcher_state.h"

namespace {

using platform::InstanceLock;

host::HostProcess Launcher(std::uint32_t id) {
  return {id, "TARVODEM.EXE", platform::ProcessImage{"TARVODEM.EXE", "C:\\Tarvo\\TARVODEM.EXE"}, 0};
}

// What the copy that got the lock does while the other one waits.
enum class Move {
  nothing,
  showsItsWindow,    // its main window appears
  releasesTheLock,   // it ends normally, letting go at its very end
  endsHoldingIt,     // it ends without letting go (the lock is abandoned)
};

struct Outcome {
  bool loserGoesOn = false;
  std::vector<std::uint32_t> broughtForward;
  int waits = 0;
};

class SingleCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetPlatform();
    ResetLauncherState();
  }

  bool Check(std::uint32_t copy, InstanceLock& lock) {
    host::SetCurrentProcessId(copy);
    return BecomeTheOneLauncher(lock);
  }

  // The winner runs its check first, then the loser runs its check while
  // the winner makes `move` when the loser has waited `atWait` times
  // (0: before the loser starts).
  Outcome Race(std::uint32_t winner, std::uint32_t loser, Move move, int atWait) {
    host::SetProcessTable(std::vector<host::HostProcess>{{0, "[System Process]", std::nullopt, 0},
                                                         Launcher(winner), Launcher(loser)});
    InstanceLock winnerLock = nullptr;
    EXPECT_TRUE(Check(winner, winnerLock)) << "the first to claim the lock runs";
    auto act = [&] {
      switch (move) {
        case Move::nothing: break;
        case Move::showsItsWindow: host::GiveProcessAWindow(winner); break;
        case Move::releasesTheLock:
          host::SetCurrentProcessId(winner);
          platform::ReleaseInstanceLock(winnerLock);
          host::SetCurrentProcessId(loser);
          break;
        case Move::endsHoldingIt: host::EndProcessHoldingLocks(winner); break;
      }
    };
    if (atWait == 0) act();
    host::SetInstanceLockWaitHook([&, waits = 0]() mutable {
      if (++waits == atWait) act();
    });
    InstanceLock loserLock = nullptr;
    Outcome outcome;
    outcome.loserGoesOn = Check(loser, loserLock);
    outcome.broughtForward = host::ProcessesBroughtForward();
    outcome.waits = host::InstanceLockWaits();
    if (outcome.loserGoesOn) {
      EXPECT_EQ(host::InstanceLockHolder(kLauncherLockName), loser);
    } else {
      EXPECT_EQ(loserLock, nullptr) << "a copy that ends keeps nothing open";
      EXPECT_EQ(host::InstanceLockHolder(kLauncherLockName), winner);
    }
    host::SetInstanceLockWaitHook(nullptr);
    return outcome;
  }
};

TEST_F(SingleCopyTest, OfTwoCopiesExactlyOneRunsWhateverTheTiming) {
  const std::uint32_t a = 700;
  const std::uint32_t b = 800;
  struct Case {
    const char* what;
    Move move;
    int atWait;
    bool loserGoesOn;
    int waits;
    int forwardAsks;  // how often the loser asked the winner to come forward
  };
  const Case cases[] = {
      {"the winner's window is up before the loser looks", Move::showsItsWindow, 0, false, 0, 1},
      {"started together: the window appears while the loser waits", Move::showsItsWindow, 1, false, 1, 2},
      {"the window appears later", Move::showsItsWindow, 7, false, 7, 8},
      {"the window appears at the loser's last look", Move::showsItsWindow, kLockWaitSlices, false,
       kLockWaitSlices, kLockWaitSlices + 1},
      {"the winner is ending after starting the game", Move::releasesTheLock, 3, true, 3, 3},
      {"the winner let go just before the loser claimed", Move::releasesTheLock, 0, true, 0, 0},
      {"the winner ended without letting go", Move::endsHoldingIt, 2, true, 2, 2},
      {"the winner holds on and never shows a window", Move::nothing, 0, false, kLockWaitSlices,
       kLockWaitSlices + 1},
  };
  for (const Case& c : cases) {
    for (auto [winner, loser] : {std::pair{a, b}, std::pair{b, a}}) {
      SCOPED_TRACE(::testing::Message() << c.what << ", copy " << winner << " first");
      SetUp();
      Outcome outcome = Race(winner, loser, c.move, c.atWait);
      EXPECT_EQ(outcome.loserGoesOn, c.loserGoesOn);
      EXPECT_EQ(outcome.waits, c.waits);
      EXPECT_EQ(outcome.broughtForward, std::vector<std::uint32_t>(c.forwardAsks, winner)) << "never itself";
    }
  }
}

TEST_F(SingleCopyTest, AnElevatedCopyThatRefusesTheLocksAccessIsStillSeen) {
  const std::uint32_t elevated = 700;
  const std::uint32_t plain = 800;
  // Its modules cannot be read from a plain process either.
  host::SetProcessTable(std::vector<host::HostProcess>{{elevated, "TARVODEM.EXE", std::nullopt, 0}, Launcher(plain)});
  host::HoldInstanceLock(elevated, kLauncherLockName, true);
  host::SetCurrentProcessId(plain);
  InstanceLock lock = nullptr;
  ASSERT_EQ(platform::ClaimInstanceLock(kLauncherLockName, lock), platform::LockClaim::heldByAnother);
  EXPECT_EQ(lock, nullptr) << "access denied: nothing to wait on";

  host::GiveProcessAWindow(elevated);
  EXPECT_FALSE(BecomeTheOneLauncher(lock));
  EXPECT_EQ(host::ProcessesBroughtForward(), std::vector<std::uint32_t>{elevated});

  // Once it has ended, its lock is gone and a plain copy creates its own.
  host::ResetPlatform();
  host::SetProcessTable(std::vector<host::HostProcess>{{elevated, "TARVODEM.EXE", std::nullopt, 0}, Launcher(plain)});
  host::HoldInstanceLock(elevated, kLauncherLockName, true);
  host::SetInstanceLockWaitHook([&, waits = 0]() mutable {
    if (++waits == 2) host::EndProcessHoldingLocks(elevated);
  });
  host::SetCurrentProcessId(plain);
  EXPECT_TRUE(BecomeTheOneLauncher(lock));
  EXPECT_EQ(host::InstanceLockWaits(), 2);
  EXPECT_EQ(host::InstanceLockHolder(kLauncherLockName), plain);
}

TEST_F(SingleCopyTest, ALoneCopyAndACopyTheSystemGivesNoLockRunAtOnce) {
  for (bool lockRefused : {false, true}) {
    SCOPED_TRACE(lockRefused ? "no lock (an object of another kind has its name)" : "a lone copy");
    SetUp();
    host::SetProcessTable(std::vector<host::HostProcess>{Launcher(700), Launcher(800)});
    host::GiveProcessAWindow(800);
    host::RefuseInstanceLocks(lockRefused);
    host::SetCurrentProcessId(700);
    InstanceLock lock = nullptr;
    EXPECT_TRUE(BecomeTheOneLauncher(lock));
    EXPECT_EQ(lock != nullptr, !lockRefused);
    EXPECT_EQ(host::InstanceLockWaits(), 0);
    EXPECT_TRUE(host::ProcessesBroughtForward().empty()) << "the process list is not walked";
  }
}

// A holder under another file name is known only by the window it records.
// That window is brought forward while it is still a shown window of the
// process named in the record; a handle that now names another program's
// window, a record without a window and a record that cannot be read bring
// nothing forward, and the copy waits for the lock as for a holder without
// a window.
TEST_F(SingleCopyTest, TheRecordedWindowIsBroughtForwardOnlyWhileTheHolderShowsIt) {
  const std::uint32_t holder = 700;
  const std::uint32_t stranger = 900;
  const std::uint32_t self = 800;
  const std::uint32_t window = 0x2004;
  enum class Record { none, window, noWindow, elevated };
  enum class Window { shown, notYetShown, reusedByStranger };
  struct Case {
    const char* what;
    Record record;
    Window state;
    int shownAtWait;  // the window is shown at this wait (0: never later)
    std::vector<std::uint32_t> broughtForward;
    int waits;
  };
  const Case cases[] = {
      {"recorded and shown", Record::window, Window::shown, 0, {window}, 0},
      {"recorded before it is shown", Record::window, Window::notYetShown, 3, {window}, 3},
      {"recorded, then gone and its handle given to a stranger", Record::window, Window::reusedByStranger, 0, {},
       kLockWaitSlices},
      {"the record names no window now", Record::noWindow, Window::shown, 0, {}, kLockWaitSlices},
      {"no record written", Record::none, Window::shown, 0, {}, kLockWaitSlices},
      {"an elevated holder's record", Record::elevated, Window::shown, 0, {}, kLockWaitSlices},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    host::SetProcessTable(std::vector<host::HostProcess>{
        {holder, "OTHER.EXE", platform::ProcessImage{"OTHER.EXE", "C:\\Tarvo\\OTHER.EXE"}, 0}, Launcher(self),
        {stranger, "NOTES.EXE", platform::ProcessImage{"NOTES.EXE", "C:\\Apps\\NOTES.EXE"}, 0}});
    host::GiveProcessAWindow(holder);
    host::GiveProcessAWindow(stranger);
    host::HoldInstanceLock(holder, kLauncherLockName, false);
    switch (c.state) {
      case Window::shown: host::OpenWindow(window, holder); break;
      case Window::notYetShown: host::OpenWindow(window, holder, false); break;
      case Window::reusedByStranger: host::OpenWindow(window, stranger); break;
    }
    if (c.record != Record::none)
      host::WriteWindowRecordAs(holder, kLauncherWindowRecordName, c.record == Record::noWindow ? 0 : window,
                                c.record == Record::elevated);
    host::SetInstanceLockWaitHook([&, waits = 0]() mutable {
      if (++waits == c.shownAtWait) host::OpenWindow(window, holder);
    });
    InstanceLock lock = nullptr;
    EXPECT_FALSE(Check(self, lock));
    EXPECT_EQ(host::WindowsBroughtForward(), c.broughtForward);
    EXPECT_EQ(host::InstanceLockWaits(), c.waits);
    EXPECT_TRUE(host::ProcessesBroughtForward().empty()) << "no process runs this copy's file name";
    host::SetInstanceLockWaitHook(nullptr);
  }
}

TEST_F(SingleCopyTest, TheRunningCopyRecordsItsMainWindowAndTakesItBackWhenItEnds) {
  const std::uint32_t holder = 700;
  auto* const window = reinterpret_cast<platform::WindowHandle>(std::uintptr_t{0x2004});
  host::SetCurrentProcessId(holder);
  PublishLauncherWindow(nullptr);
  EXPECT_EQ(host::WindowRecordContent(kLauncherWindowRecordName), std::nullopt)
      << "a window that never was is not recorded";
  PublishLauncherWindow(window);
  auto content = host::WindowRecordContent(kLauncherWindowRecordName);
  ASSERT_TRUE(content.has_value());
  EXPECT_EQ(content->window, 0x2004u);
  EXPECT_EQ(content->processId, holder);
  PublishLauncherWindow(nullptr);
  content = host::WindowRecordContent(kLauncherWindowRecordName);
  ASSERT_TRUE(content.has_value()) << "the record stays for the whole run";
  EXPECT_EQ(content->window, 0u);
  CloseLauncherWindowRecord();
  EXPECT_EQ(host::WindowRecordContent(kLauncherWindowRecordName), std::nullopt);
}

}  // namespace
