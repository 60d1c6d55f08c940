#include "Scene.h"

#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/BatimentRotatif.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/Intermediaire.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/Mur.h"
#include "tarvel/jeuModele/perso/ProjectileAutoguide.h"
#include "tarvel/jeuModele/perso/ProjectileRetour.h"
#include "tarvel/jeuModele/perso/RessourceMobile.h"
#include "tarvel/jeuModele/perso/RessourceTerrain.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/evenements/AnimationEvent.h"

#include <string>

namespace tarvel::jeuModele {
namespace {

/// A follower is only ever made as one of its kinds; a class that the list leaves out is not made at all.
class ServiteurSeul final : public Serviteur {
public:
    explicit ServiteurSeul(Monde& monde) : Serviteur(monde, ORDRE_ARRET) {}
};

template <class T>
concept Faisable = requires(Monde& monde)
{
    monde.creer<T>(monde);
};

static_assert(Faisable<Soldat>);
static_assert(!Faisable<ServiteurSeul>, "a class missing from the list would take its base's bits");

template <class T>
std::shared_ptr<Perso> construire(Scene& scene)
{
    Monde& monde = scene.monde;
    const Fiche& fiche = *scene.fiche("dummy");
    if constexpr (std::is_same_v<T, Fondations>) {
        return monde.creer<T>(monde, 1, fiche, 1, 0, "", nullptr);
    } else if constexpr (std::is_same_v<T, Intermediaire>) {
        return monde.creer<T>(monde, 1, fiche, 1, 0, "");
    } else if constexpr (std::is_same_v<T, ProjectileRetour>) {
        return monde.creer<T>(monde, fiches::Quantites{});
    } else {
        return monde.creer<T>(monde);
    }
}

/// Whether an entity made as a `T` is, by its bits, exactly the classes that `T` derives from. A follower, which is
/// never made by itself, is read from the bits that it hands down to its kinds.
template <class T, class... Classes>
void verifier_bits(Scene& scene, ListeTypes<Classes...> /*liste*/)
{
    if constexpr (!std::is_abstract_v<T>) {
        std::shared_ptr<Perso> perso;
        if constexpr (!std::is_same_v<T, Serviteur>) {
            perso = construire<T>(scene);
        }
        const auto est = [&]<class B>() {
            return perso ? perso->est<B>()
                         : (static_cast<std::uint32_t>(classes_de<T>()) & static_cast<std::uint32_t>(classe_de<B>()));
        };
        const auto verifier = [&]<class B>() {
            EXPECT_EQ(static_cast<bool>(est.template operator()<B>()), (std::is_base_of_v<B, T>))
                << testing::internal::GetTypeName<T>() << " as " << testing::internal::GetTypeName<B>();
        };
        (verifier.template operator()<Classes>(), ...);
        if (perso) {
            perso->detruire();
        }
    }
}

/// Whether the class is defined here, and not only declared by the list: its header is among those included above.
template <class T>
concept Definie = requires
{
    sizeof(T);
};

/// Where the build stops for a class of the list whose header this file lacks: the instantiation names the class.
template <class T>
void exiger_definition()
{
    static_assert(Definie<T>, "a class of TARVEL_CLASSES_ENTITES is not defined here: include its header at the top of "
                              "tests/entites/ClassesTest.cpp");
}

template <class... Classes>
void verifier_toutes(Scene& scene, ListeTypes<Classes...> liste)
{
    // The checks need every class defined; without that, nothing but the missing header is reported.
    if constexpr ((Definie<Classes> && ...)) {
        (verifier_bits<Classes>(scene, liste), ...);
    } else {
        (exiger_definition<Classes>(), ...);
    }
}

TEST(Classes, EveryEntityCarriesTheBitsOfItsClassAndOfItsBasesAndNoOthers)
{
    Scene scene;
    verifier_toutes(scene, ClassesEntites{});
    EXPECT_TRUE(scene.habitante().est(Classe::Mur | Classe::Aventurier));
    EXPECT_FALSE(scene.habitante().est(Classe::Mur | Classe::Joueur));
}

TEST(Registre, HearsWhatAnyEntityRaisesBeforeItsOwnListenersAndNothingOnceItIsGone)
{
    Scene scene;
    std::string trace;
    const auto noter = [&](EventDispatcher& source, char marque) {
        source.on(AnimationEvent::ANIMER, scene,
                  [&trace, marque](const AnimationEvent& avis) { trace += marque + avis.animation + ' '; });
    };
    noter(scene.persos, 'R');
    Perso* entites[] = {&scene.habitante(), &scene.poser<Perso>("dummy", 700, 500), &scene.heros()};
    for (Perso* entite : entites) {
        noter(*entite, 'e');
    }
    for (Perso* entite : entites) {
        entite->animer(std::to_string(entite->id));
    }
    const auto id = [](const Perso* entite) { return std::to_string(entite->id); };
    EXPECT_EQ(trace, "R" + id(entites[0]) + " e" + id(entites[0]) + " R" + id(entites[1]) + " e" + id(entites[1]) +
                         " R" + id(entites[2]) + " e" + id(entites[2]) + " ");

    trace.clear();
    entites[1]->mourir();
    entites[1]->animer("after");
    EXPECT_EQ(trace, "eafter ");
}

} // namespace
} // namespace tarvel::jeuModele
