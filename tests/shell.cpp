/*
 * Gives each test its own temporary folder, where run feeds a command from the file input and
 * collects its output from out and err, until TearDown deletes the folder.
 */
#include "tests/shell.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

static std::string contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

void shell_test::SetUp() {
    std::string name = testing::TempDir() + "qlog-XXXXXX";
    // mkdtemp writes the final name over the X's, so name must be a writable string.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
}

void shell_test::TearDown() { std::filesystem::remove_all(folder); }

outcome shell_test::run(const std::string& command, const std::string& input) const {
    std::ofstream(folder / "input") << input;
    const std::string line =
        "cd '" + folder.string() + "' && export LC_ALL=C && (" + command + ") <input >out 2>err";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(folder / "out"),
            contents(folder / "err")};
}
