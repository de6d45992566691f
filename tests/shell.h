#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

struct outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs shell commands in a temporary folder of the test's own.
struct shell_test : testing::Test {
    void SetUp() override;
    void TearDown() override;

    // The input is the command's standard input, and also the file named "input".
    outcome run(const std::string& command, const std::string& input = "") const;

    std::filesystem::path folder;
};
