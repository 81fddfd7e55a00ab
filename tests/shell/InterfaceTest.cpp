/*
 * Checks that a reset leaves the shared alert slot empty.
 */
#include "ShellFixture.h"
#include "shell/Interface.h"

TEST(Interface, StartsEmpty) {
    ProjectNembra::Interface::Reset();
    EXPECT_FALSE(ProjectNembra::Interface::Alert);
}
