/*
 * Feeds short JSON texts to the route reader and checks both outcomes: a good route returns its
 * name and points and may carry an extra "comment" field, while a bad one returns nothing and logs
 * a single error.
 */
#include "play/player/PathOrganizer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kit/LogCapture.h"

using ProjectNembra::PathOrganizer;

namespace {

TEST(PathOrganizer, ReadsARoute) {
    auto route = PathOrganizer::FromJson(nlohmann::json::parse(R"({"Name": "zig", "Movement": [0, 3, 23],
                                                                   "comment": "three stops"})"),
                                         "zig.json");
    ASSERT_TRUE(route);
    EXPECT_EQ(route->Name, "zig");
    EXPECT_EQ(route->Movement, (std::vector<int>{0, 3, 23}));
}

struct BadRoute {
    const char* name;
    const char* text;
    const char* error;  // the part of the error line after the source
};

class BadRoutes : public ::testing::TestWithParam<BadRoute> {};

TEST_P(BadRoutes, GiveNothingAndOneLineNamingTheField) {
    // The capture has to exist before the text is read, or the error would pass unseen. The search
    // text joins source and message, so for the index 24 it is "route.json: Movement[1]: point
    // index must be 0 to 23".
    LogCapture log;
    EXPECT_FALSE(PathOrganizer::FromJson(nlohmann::json::parse(GetParam().text), "route.json"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(std::string("route.json: ") + GetParam().error), std::string::npos) << log.errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadRoutes,
    ::testing::Values(BadRoute{"NotAnObject", "[0, 1]", "expected an object"},
                      BadRoute{"NoMovement", R"({"Name": "a"})", "Movement: required field is missing"},
                      BadRoute{"OutOfRange", R"({"Movement": [0, 24]})", "Movement[1]: point index must be 0 to 23"},
                      BadRoute{"NotWhole", R"({"Movement": [0.5]})", "Movement[0]: expected a whole number"},
                      BadRoute{"Misspelt", R"({"Movement": [0], "Nmae": "a"})", "Nmae: unknown field"}),
    [](const ::testing::TestParamInfo<BadRoute>& i) { return std::string(i.param.name); });

}  // namespace
