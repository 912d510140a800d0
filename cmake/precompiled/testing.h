// Precompiled for every test file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
