// Included first in every framework and game source (the build passes -include). The C library's
// process, clock, random, environment, console and file calls are not for code above the
// platform layer: the framework has its own services, and using the platform's own calls keeps
// the simulated clock, the data folder and the reports working. Each forbidden call becomes a
// compile error whose undeclared name says what to use instead.
//
// The system headers that declare these calls are included here first, so that the macros below
// cannot reach their declarations when other headers include them again.
#pragma once

#ifdef __cplusplus
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>
#endif
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#define fopen(...) forbidden_fopen__use_ZFile_and_ZPath(__VA_ARGS__)
#define freopen(...) forbidden_freopen__use_ZFile_and_ZPath(__VA_ARGS__)
#define fclose(...) forbidden_fclose__use_ZFile(__VA_ARGS__)
#define fread(...) forbidden_fread__use_ZFile_readBytes(__VA_ARGS__)
#define fwrite(...) forbidden_fwrite__use_ZFile_writeBytes(__VA_ARGS__)
#define printf(...) forbidden_printf__use_showWarningBox_or_ZString(__VA_ARGS__)
#define fprintf(...) forbidden_fprintf__use_showWarningBox_or_ZString(__VA_ARGS__)
#define puts(...) forbidden_puts__use_showWarningBox(__VA_ARGS__)
#define perror(...) forbidden_perror__use_ZFile_getError(__VA_ARGS__)
#define getenv(...) forbidden_getenv__the_program_has_no_environment_settings(__VA_ARGS__)
#define setenv(...) forbidden_setenv__the_program_has_no_environment_settings(__VA_ARGS__)
#define exit(...) forbidden_exit__use_ZApplication_quit_or_platform_endProcess(__VA_ARGS__)
#define _Exit(...) forbidden_Exit__use_platform_endProcess(__VA_ARGS__)
#define quick_exit(...) forbidden_quick_exit__use_platform_endProcess(__VA_ARGS__)
#define abort(...) forbidden_abort__use_showErrorBox(__VA_ARGS__)
#define system(...) forbidden_system__no_commands_are_run(__VA_ARGS__)
#define popen(...) forbidden_popen__no_commands_are_run(__VA_ARGS__)
#define rand(...) forbidden_rand__use_ZMachine_getRandom(__VA_ARGS__)
#define srand(...) forbidden_srand__use_ZMachine_randomize(__VA_ARGS__)
#define random(...) forbidden_random__use_ZMachine_getRandom(__VA_ARGS__)
#define time(...) forbidden_time__use_ZTimer_getTime(__VA_ARGS__)
#define clock(...) forbidden_clock__use_ZTimer_getTime(__VA_ARGS__)
#define gettimeofday(...) forbidden_gettimeofday__use_ZTimer_getTime(__VA_ARGS__)
#define clock_gettime(...) forbidden_clock_gettime__use_ZTimer_getTime(__VA_ARGS__)
#define sleep(...) forbidden_sleep__use_ZTimer_and_the_idle_pass(__VA_ARGS__)
#define usleep(...) forbidden_usleep__use_ZTimer_and_the_idle_pass(__VA_ARGS__)
#define nanosleep(...) forbidden_nanosleep__use_ZTimer_and_the_idle_pass(__VA_ARGS__)
#define sleep_for(...) forbidden_sleep_for__use_ZTimer_and_the_idle_pass(__VA_ARGS__)
#define steady_clock forbidden_steady_clock__use_ZTimer_getTime
#define system_clock forbidden_system_clock__use_ZTimer_getTime
