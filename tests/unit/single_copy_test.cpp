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
  void SetUp() override { host::ResetPlatform(); }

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

}  // namespace
