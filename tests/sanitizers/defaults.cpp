// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Defaults the sanitizer run-times ask the program for at start-up; the environment's
// ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still override them.

extern "C" {

// Leaks in system libraries are not ours to fix: the file names each one.
const char* __lsan_default_options()
{
    return "suppressions=" LSAN_SUPPRESSIONS;
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
}
