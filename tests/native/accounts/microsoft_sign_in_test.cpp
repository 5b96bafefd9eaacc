/*
 * Starts a second Microsoft sign-in from inside the first one's window and checks that it is
 * refused at once.
 */
#include "accounts/microsoft_sign_in.h"

#include "account_fixture.h"

namespace orvel {
namespace {

using MicrosoftSignIn = AccountTest;

TEST_F(MicrosoftSignIn, ASecondRequestWhileTheWindowIsShownIsRefusedAndNeverQueued) {
  int windows = 0;
  desktop.sign_in.while_shown = [&] {
    ++windows;
    EXPECT_FAILS(sign_in_with_microsoft(app), "A Microsoft sign-in window is already open.");
  };
  EXPECT_FAILS(sign_in_with_microsoft(app), "You closed Microsoft sign-in.");
  EXPECT_EQ(windows, 1);

  // With the hook gone, the next attempt reaches its window again, so the refusal ended with the
  // first window.
  desktop.sign_in.while_shown = nullptr;
  EXPECT_FAILS(sign_in_with_microsoft(app), "You closed Microsoft sign-in.");
}

}  // namespace
}  // namespace orvel
