/*
 * Creates the Qt application that the window tests share, then runs them.
 */
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto application = platform::CreateApplication(argc, argv);
    return RUN_ALL_TESTS();
}
