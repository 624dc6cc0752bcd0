#include <gtest/gtest.h>

#include "app/Letterbox.h"

namespace {

TEST(Letterbox, TheLargestCentredPictureOfTheClassicShape) {
    struct Case {
        int width, height;
        Viewport expected;
    };
    const Case cases[] = {
        {1280, 1024, {0, 0, 1280, 1024}},   // the classic screen: no bars
        {800, 600, {25, 0, 750, 600}},      // wider: bars left and right
        {1920, 1080, {285, 0, 1350, 1080}},
        {600, 900, {0, 210, 600, 480}},     // taller: bars above and below
        {640, 512, {0, 0, 640, 512}},
        {801, 600, {25, 0, 750, 600}},      // an odd pixel goes to the right bar
        {1, 1, {0, 0, 1, 1}},               // never less than a pixel
        {16384, 1, {8191, 0, 1, 1}},
        {16384, 16384, {0, 1638, 16384, 13107}},
    };
    for (const Case &c : cases) {
        const Viewport v = letterbox(c.width, c.height);
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(v.x, c.expected.x) << size;
        EXPECT_EQ(v.y, c.expected.y) << size;
        EXPECT_EQ(v.width, c.expected.width) << size;
        EXPECT_EQ(v.height, c.expected.height) << size;
    }
}

}  // namespace
