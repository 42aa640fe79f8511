// Death tests whose statement must meet the program's start-up state: while a FreshProcess lives,
// each death test runs its statement in a newly started copy of the test program that runs only
// the current test, so whatever the other tests left in this process's statics (the class
// registry, the random seed) cannot change the outcome, in any order.
#pragma once
#include <gtest/gtest.h>

#include <string>

class FreshProcess {
  public:
    FreshProcess() : saved(GTEST_FLAG_GET(death_test_style)) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    ~FreshProcess() { GTEST_FLAG_SET(death_test_style, saved); }
    FreshProcess(const FreshProcess&) = delete;
    FreshProcess& operator=(const FreshProcess&) = delete;

  private:
    std::string saved;
};
