#include <gtest/gtest.h>
#include <cstring>
#include "kernel/ProductInfo.h"

TEST(ProductInfo, NameAndVersionText)
{
    EXPECT_STREQ(ProductInfo::name(), "Verdaline");
    const char* v = ProductInfo::fullVersionString();
    const char* tail = " plugin (64bit)";
    ASSERT_GT(std::strlen(v), std::strlen(tail));
    EXPECT_STREQ(v + std::strlen(v) - std::strlen(tail), tail);
}
