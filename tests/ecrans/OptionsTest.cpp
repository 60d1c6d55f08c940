/*
 * Drives the settings screen from the stored options to the written ones, and checks what its
 * controls show, apply and save. Each test puts a saves/options.sav in place, starts the menus,
 * opens Settings, works the controls by their labels, then confirms or leaves. The stored text
 * must be there before the menus start. Confirming hands back the JSON then on disk, while effects
 * outside the file are read from the services.
 */
#include "ecrans/Menus.h"
#include "platform/controls/ChoiceBar.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/ecrans/options/EcranOptions.h"
#include "tarvel/jeuVue/iu/boutons/Bouton.h"

namespace tarvel::ecrans {
namespace {

void ouvrir(Menus& m, std::string_view options = "{}")
{
    m.storage.put("saves/options.sav", options);
    m.demarrer();
    m.toucher("Settings");
}

// The screen must be gone before the file is read, so a Confirm that leaves it open is reported
// apart from any wrong value.
Json valider(Menus& m)
{
    m.toucher("Confirm");
    EXPECT_TRUE(m.find_all<EcranOptions>().empty());
    return m.fichier("saves/options.sav");
}

TEST(Options, LimitsStayInBoundsUnlessUnlockedWhichWarnsOnce)
{
    Menus m;
    ouvrir(m, R"({"game": {"townsfolkLimit": 500, "saveWorld": 7}})");
    Stepper& villageois = m.controle<Stepper>("Townsfolk limit : ");
    Stepper& soldats = m.controle<Stepper>("Soldier limit : ");
    // The stored 500 is brought down to the locked maximum of 100.
    EXPECT_EQ(villageois.value(), 100);
    m.compter(m.controle<Stepper>("Monster limit : "), -4);
    m.compter(soldats, 1);
    EXPECT_EQ(soldats.value(), 30);

    m.toucher("Unlock the limits");
    EXPECT_EQ(m.message(), m.texte("options.unlockLimitWarning"));
    m.compter(villageois, 3);
    // Locking again pulls 103 back to 100, so the two steps added after the next unlocking end at
    // 102.
    m.toucher("Unlock the limits");
    EXPECT_EQ(villageois.value(), 100);
    m.toucher("Unlock the limits");
    EXPECT_EQ(m.message(), "");
    m.compter(villageois, 2);
    // saveWorld comes back as 7 although no control here touched it.
    attendre_egaux(valider(m)["game"], R"({"unlockLimit": true, "townsfolkLimit": 102, "monstersLimit": 60,
                                           "soldiersLimit": 30, "saveWorld": 7})"_j);

    m.toucher("Settings");
    EXPECT_EQ(m.message(), "");
    EXPECT_EQ(m.controle<Stepper>("Townsfolk limit : ").value(), 102);
}

TEST(Options, AnAutosavePeriodTheListLacksShowsAsNeverAndStaysUntilAnotherIsPicked)
{
    struct Cas {
        const char* stockee;
        const char* montree;
        std::optional<std::string> choisie;
        // With 15 stored, the list shows Never. Confirming untouched writes 15 back, but picking
        // that same Never writes 0, so a pick counts even when the label does not change.
        Json ecrite;
    };
    const Cas cas[] = {
        {"15", "Never", {}, 15},     {"0.001", "Never", {}, 0.001},     {"5", "5 minutes", {}, 5},
        {"15", "Never", "Never", 0}, {"15", "Never", "20 minutes", 20}, {"10", "10 minutes", "Never", 0},
    };
    for (const auto& [stockee, montree, choisie, ecrite] : cas) {
        Menus m;
        // The stored period is spliced in unquoted, so it is read as a JSON number.
        ouvrir(m, std::string(R"({"game": {"saveWorld": )") + stockee + "}}");
        Picker& periode = m.controle<Picker>("Automatic save : ");
        EXPECT_EQ(periode.items().at(periode.selected_index()).label, montree) << stockee;
        if (choisie)
            m.choisir(periode, *choisie);
        attendre_egaux(valider(m)["game"]["saveWorld"], ecrite);
    }
}

TEST(Options, GraphicsWarnOnceAndApplyTheNightAndTheWindowAtOnce)
{
    Menus m;
    ouvrir(m);
    bool fenetre = false;
    // The subscription is tied to this object, which therefore has to live until the window event
    // has been seen.
    const Object coque;
    m.services().bus.on(commun::MainEvent::MODE_FENETRE, coque, [&] { fenetre = true; });
    m.toucher("Graphics * ");
    m.toucher("100% ");
    EXPECT_EQ(m.message(), m.texte("options.graphicsWarning"));
    m.toucher("Default qualities");
    m.tap(*m.controle<ChoiceBar>("Character quality : ").children().back());
    EXPECT_EQ(m.message(), "");
    m.tap(m.controle<Toggle>("Show the night : "));
    m.tap(m.controle<Toggle>("Full screen : "));

    attendre_egaux(valider(m)["graphics"],
                   R"({"characterQuality": 2, "landQuality": 0.5, "night": 0, "fullScreen": 0})"_j);
    EXPECT_TRUE(fenetre);
    EXPECT_FALSE(m.services().graphismes.nuit);
    // The file holds character quality 2 while the running value is still 1; the night, by
    // contrast, has already changed.
    EXPECT_EQ(m.services().graphismes.qualitePersos, 1);
}

TEST(Options, AwayFromTheDesktopLimitsAreLowerAndThereIsNoWindow)
{
    Menus m(1280, 720, {.desktop = false});
    ouvrir(m, R"({"game": {"townsfolkLimit": 90}})");
    m.toucher("Graphics * ");
    EXPECT_FALSE(m.bouton("Full screen : "));
    const Json options = valider(m);
    EXPECT_EQ(options["game"]["townsfolkLimit"], 50);
    // The stored file names no soldier limit, yet confirming writes the lower one.
    EXPECT_EQ(options["game"]["soldiersLimit"], 10);
}

TEST(Options, TheMusicFollowsItsSliderAndGoingBackUndoesIt)
{
    Menus m;
    ouvrir(m, R"({"audio": {"musics": 0.29}})");
    m.toucher("Sound ");
    // In floating point 0.29 * 100 falls just under 29, so cutting off the decimals would show 28
    // %.
    EXPECT_TRUE(m.affiche("29 %"));
    m.tap(m.controle<Slider>("Music : "));
    EXPECT_EQ(m.services().musiques.volumeDefaut(), 0.5);
    m.retour();
    EXPECT_EQ(m.services().musiques.volumeDefaut(), 0.29);

    // The shell takes the settings away when the game beneath them ends.
    m.toucher("Settings");
    m.toucher("Sound ");
    m.tap(m.controle<Slider>("Music : "));
    m.find_all<EcranOptions>().at(0)->remove_from_parent();
    EXPECT_EQ(m.services().musiques.volumeDefaut(), 0.29);

    m.toucher("Settings");
    m.toucher("Sound ");
    m.tap(m.controle<Slider>("Sound effects : "));
    // The music was undone twice before this, so 0.29 must be written beside the new effects
    // volume.
    attendre_egaux(valider(m)["audio"], R"({"musics": 0.29, "soundEffects": 0.5})"_j);
    EXPECT_EQ(m.services().audio.volumeBruitages, 0.5);
}

TEST(Options, TheChosenLanguageSurvivesASecondConfirmationAndARestart)
{
    Menus m;
    for (const char* drapeau : {"languages/EN.png", "languages/FR.png"})
        m.contenu().put(drapeau, as_text(*Bitmap(90, 60, opaque(WHITE)).encode_png()));
    ouvrir(m);
    m.toucher("Language * ");
    m.tap(*m.find_all<jeuVue::iu::Bouton>().at(1));
    valider(m);
    m.toucher("Settings");
    // The second confirmation touches no flag, so it must write back the language in force.
    EXPECT_EQ(valider(m)["language"], "FR");

    Menus suite;
    suite.reprendre_fichiers(m);
    suite.demarrer();
    EXPECT_TRUE(suite.bouton("Escarmouche"));
}

} // namespace
} // namespace tarvel::ecrans
