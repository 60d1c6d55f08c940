/*
 * Checks the sum of weighted scores, with a stand-alone lookup in place of a character, over a
 * table of formulas and starting values.
 */
#include "tarvel/fiches/Table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace tarvel::fiches {
namespace {

TEST(Formule, EachPartialSumIsCutAndAMissingScoreAddsNothing)
{
    // An empty result means that the score does not exist, so even a factor of 100 adds nothing:
    // 10 + 1.5 is cut to 11 and stays there.
    const auto score = [](std::string_view id) -> std::optional<int> {
        if (id == "unknown") {
            return std::nullopt;
        }
        return id == "archery" ? 3 : -5;
    };
    const struct {
        Formule formule;
        int depart;
        int attendu;
    } cas[] = {
        {{}, 7, 7},
        {{{"archery", 0.5}, {"archery", 0.5}}, 0, 2}, // 1.5 then 2.5, not 3
        {{{"archery", 0.5}, {"unknown", 100}}, 10, 11},
        {{{"fear", 0.5}}, 0, -2},                // toward zero
        {{{"fear", 0.5}, {"archery", 1}}, 1, 2}, // -1.5 is cut to -1
    };
    for (const auto& [formule, depart, attendu] : cas) {
        EXPECT_EQ(sommer(formule, depart, score), attendu) << formule.size() << " terms from " << depart;
    }
}

} // namespace
} // namespace tarvel::fiches
