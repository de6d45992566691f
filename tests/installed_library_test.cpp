// The file as it is shipped.
#include "tests/shell.h"

namespace {

// The base SetUp must come first, because it makes the folder in which run works. Each test then
// installs its own copy.
struct installed_library : shell_test {
    void SetUp() override {
        shell_test::SetUp();
        // The library is copied from wherever under P it was installed, so the tests can call it
        // lib.so.
        const outcome install = run("'" CMAKE "' --install '" BUILD_DIR "' --strip --prefix P && "
                                    "cp $(find P -name libbcmhfa_qlog_decode.so) lib.so");
        ASSERT_EQ(install.status, 0) << install.err;
    }
};

TEST_F(installed_library, comes_with_its_header_and_nothing_else) {
    EXPECT_EQ(run("find P ! -type d -printf '%f\\n' | sort").out,
              "libbcmhfa_qlog_decode.so\ntrace_record.h\n");
}

TEST_F(installed_library, exports_four_unversioned_symbols) {
    // The cut drops the address column and leaves type and name. A versioned symbol would carry an
    // @ suffix and fail the comparison.
    EXPECT_EQ(run("nm -D --defined-only lib.so | cut -d' ' -f2-").out,
              "T bcmhfa_qlog_decode\nT bcmhfa_qlog_parse_decode\n"
              "B pqe_gl_platform\nT zfa_vmr_qlog_decode\n");
}

TEST_F(installed_library, needs_libc_and_the_twelve_platform_libraries_and_has_no_run_path) {
    // A run path would show up as an extra line, since the awk pattern prints those entries too.
    EXPECT_EQ(run("objdump -p lib.so | awk '/NEEDED|RPATH|RUNPATH/ { print $2 }' | sort").out,
              "libbcmhfa_util.so\nlibbcmhfalib_qlog_decode.so\nlibbcmhfasdkdnx_qlog_decode.so\n"
              "libbcmhfatablednxserver_qlog_decode.so\nlibc.so.6\nlibdnxjericho_qlog_decode.so\n"
              "libhfa_dnxpmf_util.so\nlibhfastats_public.so\nlibkovo_public_api.so\n"
              "libmebo_client_public.so\nlibukodno.so\nlibwib.so\nlibzfa_table_util.so\n");
}

TEST_F(installed_library, binds_at_load_so_that_a_missing_function_cannot_stop_the_reader_later) {
    // With this flag the loader resolves all functions at load time, so a missing one makes
    // loading fail instead of a later call.
    EXPECT_EQ(run("readelf -d lib.so | grep -c BIND_NOW").out, "1\n");
}

// The sed script turns __snprintf_chk@GLIBC into snprintf and prints only names bound to GLIBC, so
// platform functions drop out.
TEST_F(installed_library, uses_libc_for_formatting_only) {
    // Names with a leading underscore are the toolchain's, and include its checked printf forms.
    EXPECT_EQ(run("nm -D --undefined-only lib.so | sed -n 's/.* U //; s/__\\(.*\\)_chk@/\\1@/; "
                  "s/^\\([a-z].*\\)@GLIBC.*/\\1/p' | sort -u")
                  .out,
              "snprintf\nstrerror\nvsnprintf\n");
}

TEST_F(installed_library, is_small_and_cheap_to_load) {
    EXPECT_LE(std::filesystem::file_size(folder / "lib.so"), 1'300'000U);
    // Relocation rows start with a 16-digit offset and headings do not, so grep counts rows only.
    const int relocations = std::stoi(run("readelf -rW lib.so | grep -c '^[0-9a-f]\\{16\\}'").out);
    // Without this check, a pattern that matched nothing would count 0 and pass the upper bound.
    EXPECT_GT(relocations, 0);
    EXPECT_LE(relocations, 300);
    // No thread-local storage, and no constructor beside the one entry that the C runtime adds.
    EXPECT_EQ(
        run("objdump -p lib.so | awk '$1 == \"TLS\" || $1 == \"INIT_ARRAYSZ\" { print $2 }'").out,
        "0x0000000000000008\n");
}

} // namespace
