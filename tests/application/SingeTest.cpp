// Random taps, drags, keys and resizes. What these look for is a crash, a hang, or a report from a sanitizer.

#include "application/Application.h"

#include "platform/controls/Button.h"
#include "tarvel/jeuVue/iu/boutons/Bouton.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvel::application {
namespace {

// Draws every gesture from one seeded generator, so a seed that fails can be run again with the
// same draws.
class Singe {
public:
    Singe(Application& jeu, std::uint64_t graine) : _jeu(jeu), _hasard(graine) {}

    void agir()
    {
        // The limits add up: 45% taps on buttons, 20% taps anywhere, 8% hovers, 8% drags, 5% wheel
        // turns, 8% keys, 4% typed text and 2% resizes. A draw of 0.7 lies between 0.65 and 0.73,
        // so it hovers.
        const double tirage = _hasard.next();
        if (tirage < 0.45)
            _jeu.tap(un_bouton());
        else if (tirage < 0.65)
            _jeu.tap(un_point());
        else if (tirage < 0.73)
            _jeu.hover(un_bouton());
        else if (tirage < 0.81)
            _jeu.drag(_hasard.chance(0.5) ? un_bouton() : un_point(), un_point(), 3);
        else if (tirage < 0.86)
            _jeu.wheel(un_point(), _hasard.chance(0.5) ? 1 : -1);
        else if (tirage < 0.94)
            _jeu.key(parmi(std::array{Key::BACK, Key::ENTER, Key::BACKSPACE, Key{'1'}, Key{'2'}}));
        else if (tirage < 0.98)
            _jeu.type(parmi(std::array{"a", "É", "/", " ", "€"}));
        else
            _jeu.resize(parmi(std::array{1.0, 320.0, 640.0, 1280.0, 1920.0}),
                        parmi(std::array{1.0, 400.0, 720.0, 1080.0}));
        // Often too soon for slides and loads to have ended.
        _jeu.advance(parmi(std::array{0.0, 17.0, 120.0, 450.0}));
    }

private:
    template <class Liste>
    typename Liste::value_type parmi(const Liste& liste)
    {
        // The list must not be empty, as there would be no element to return.
        return liste[_hasard.index(liste.size())];
    }

    // Uses the stage's size at this moment, so points follow an earlier resize.
    Vec2 un_point() { return {_hasard.next() * _jeu.stage.width(), _hasard.next() * _jeu.stage.height()}; }

    /// Chance alone would seldom find the small ones.
    Vec2 un_bouton()
    {
        // Gathered anew on each call, since the last gesture may have added or removed buttons.
        // With none on show a random point is used.
        std::vector<const DisplayObject*> boutons;
        for (const auto* bouton : _jeu.find_all<Button>())
            boutons.push_back(bouton);
        for (const auto* bouton : _jeu.find_all<jeuVue::iu::Bouton>())
            boutons.push_back(bouton);
        return boutons.empty() ? un_point() : _jeu.center_of(*parmi(boutons));
    }

    Application& _jeu;
    Random _hasard;
};

void malmener(std::uint64_t graine, int nbGestes)
{
    Application jeu;
    jeu.regler(R"({"town": {"characters": 3, "startingRessources": 100, "startingAge": 3},
                   "waves": {"first": 1}, "land": {"ressources": 20}})");
    jeu.demarrer();
    // Even seeds begin inside a running game, odd ones on the main menu.
    if (graine % 2 == 0) {
        jeu.toucher("screens.mainMenu.customGame");
        jeu.jouer("screens.customGame.playButton");
    }
    Singe singe(jeu, graine);
    for (int geste = 0; geste < nbGestes; ++geste)
        singe.agir();

    // Called from whatever state the gestures left, and the game has to be gone afterwards.
    jeu.programme().terminer();
    EXPECT_FALSE(jeu.programme().racine().jeu()) << "seed " << graine;
}

class Gestes : public testing::TestWithParam<int> {};

TEST_P(Gestes, AtRandomBreakNothing)
{
    malmener(GetParam(), 400);
}

// By hand: --gtest_also_run_disabled_tests
TEST_P(Gestes, DISABLED_AtRandomForLongBreakNothing)
{
    // Seeds stay apart from those of the short test: round 2 with parameter 3 gives 203.
    for (int tour = 1; tour <= 10; ++tour)
        malmener(100 * tour + GetParam(), 1500);
}

// Range leaves its end out, so the seeds are 0 to 3, two even and two odd.
INSTANTIATE_TEST_SUITE_P(Graine, Gestes, testing::Range(0, 4), testing::PrintToStringParamName());

} // namespace
} // namespace tarvel::application
