/*
 * Checks the shuffling and weighted picking of lists, partly by counting outcomes over thousands
 * of draws and partly through cases whose result is certain. The two features use separate random
 * sources: the shuffle tests seed the shared generator behind ext::rng(), while the weighted tests
 * draw from the seed of a live Runtime. Each test starts from a fixed seed, so the counts repeat
 * from run to run and do not depend on test order.
 */
#include "platform/core/Runtime.h"
#include "toolkit/CustomListExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace ext = CustomListExtensions;

// Four standard deviations of a binomial count: a fair generator stays inside nearly always,
// and a biased algorithm (or a wrong weight) lands well outside at these sample sizes.
double Tolerance(int draws, double p) { return 4 * std::sqrt(draws * p * (1 - p)); }

TEST(Shuffle, EveryOrderOfThreeElementsComesUpEquallyOften) {
    ext::rng().SetSeed(2024);
    // 60000 draws give 10000 expected per order with a tolerance of about 365. A shuffle that
    // swaps each position with any of the three has 27 equally likely paths, which cannot split
    // evenly over six orders: some would come up near 8889 times, others near 11111.
    const int draws = 60000;
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < draws; ++i) {
        std::vector<int> list{1, 2, 3};
        ++counts[ext::Shuffle(list)];
    }
    ASSERT_EQ(counts.size(), 6u) << "each of the six orders appears, and nothing else";
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, draws / 6.0, Tolerance(draws, 1.0 / 6))
            << "order " << order[0] << order[1] << order[2];
    }
}

TEST(Shuffle, TwoElementsSwapHalfTheTimeInPlace) {
    ext::rng().SetSeed(77);
    const int draws = 10000;
    int swapped = 0;
    std::vector<std::string> list{"a", "b"};
    // The list is not reset between rounds, so a swap is judged against the order the previous
    // round left. About 5000 swaps are expected, give or take 200.
    for (int i = 0; i < draws; ++i) {
        const std::string first = list[0];
        EXPECT_EQ(&ext::Shuffle(list), &list);
        swapped += list[0] != first;
    }
    EXPECT_NEAR(swapped, draws / 2.0, Tolerance(draws, 0.5));
}

TEST(Shuffle, ListsOfNoneOrOneElementAreLeftAloneWithoutADraw) {
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{42}}) {
        const std::vector<int> before = list;
        // Reseeding here lets the next number be compared with the first one of a fresh generator
        // of the same seed: a single draw inside Shuffle would leave rng() one number ahead.
        ext::rng().SetSeed(5);
        ext::Shuffle(list);
        EXPECT_EQ(list, before);
        platform::Random untouched(5);
        EXPECT_EQ(ext::rng().NextUInt(), untouched.NextUInt()) << "a list of " << before.size() << " draws nothing";
    }
}

class WeightedChoice : public ::testing::Test {
protected:
    // Index of the chosen element, or nullopt for none.
    static std::optional<size_t> Pick(const std::vector<WeightedValue<int>>& list) {
        // The result must point into the list passed in, not at a copy, or the subtraction below
        // has no meaning.
        const WeightedValue<int>* chosen = ext::GetRandomElement(list);
        if (!chosen) return std::nullopt;
        return static_cast<size_t>(chosen - list.data());
    }
    static std::vector<WeightedValue<int>> List(std::initializer_list<float> weights) {
        std::vector<WeightedValue<int>> list;
        for (float weight : weights) list.push_back({weight, static_cast<int>(list.size()) * 10});
        return list;
    }
    platform::Runtime runtime{platform::RuntimeOptions{1.0f / 60.0f, 99}};
};

TEST_F(WeightedChoice, ElementsComeUpInProportionToTheirWeights) {
    const auto list = List({1, 0, 3});
    const int draws = 10000;
    int counts[3] = {}, none = 0;
    for (int i = 0; i < draws; ++i) {
        const std::optional<size_t> index = Pick(list);
        index ? ++counts[*index] : ++none;
    }
    EXPECT_NEAR(counts[0], draws * 0.25, Tolerance(draws, 0.25));
    EXPECT_EQ(counts[1], 0) << "a weight of 0 is never chosen";
    EXPECT_NEAR(counts[2], draws * 0.75, Tolerance(draws, 0.75));
    EXPECT_LE(none, 1) << "none only when the draw lands exactly on the total";
}

TEST_F(WeightedChoice, EdgeCasesGiveTheElementTheArithmeticNames) {
    struct Case {
        const char* name;
        std::vector<WeightedValue<int>> list;
        std::optional<size_t> expected;
    };
    const Case cases[] = {
        {"an empty list", {}, std::nullopt},
        {"all weights 0", List({0, 0, 0}), std::nullopt},
        {"a single element", List({2}), 0},
        {"zero before a weight", List({0, 5}), 1},
        // Total 1 and r in [0, 1]: subtracting -1 lifts r to at least 1, the 2 then takes it below 0.
        {"a negative weight", List({-1, 2}), 1},
    };
    for (const Case& c : cases) {
        // The expected element has to hold for whatever number is drawn, hence 200 draws per case.
        for (int i = 0; i < 200; ++i) ASSERT_EQ(Pick(c.list), c.expected) << c.name << ", draw " << i;
    }
}

TEST_F(WeightedChoice, DrawsFollowTheRuntimeSeedNotTheShuffleGenerator) {
    const auto list = List({1, 1, 1, 1});
    // Both runs restart the Runtime seed at 5 and differ only in the shuffle seed. Picks taken
    // from ext::rng() would almost surely differ somewhere in 50 choices among four equal weights.
    auto run = [&](uint64_t shuffleSeed) {
        platform::Runtime seeded(platform::RuntimeOptions{1.0f / 60.0f, 5});
        ext::rng().SetSeed(shuffleSeed);
        std::vector<std::optional<size_t>> picks;
        for (int i = 0; i < 50; ++i) picks.push_back(Pick(list));
        return picks;
    };
    EXPECT_EQ(run(1), run(2));
}

} // namespace
