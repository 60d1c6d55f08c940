/*
 * Plays a whole game on a virtual clock for a test. Starting has three stages, each of which can
 * run the one before: the loop and host are made, the records and the start message are sent, then
 * the game resumes. Orders go out on protocol channels and settling the clock delivers them.
 * Entities are made from records through the registry, and a wrong id or class throws a message
 * that names the file to change.
 */
#include "support/simulation/Partie.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/fiches/Type.h"
#include "tarvel/jeuModele/perso/Classe.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvel::essais {

using namespace jeuModele;

namespace {

constexpr double PERIODE_BATTEMENT = 1000;
// `avancer` sends a heartbeat on each call, so a wait polled at this step gets one every 40 ms
// instead of every 1000.
constexpr double PERIODE_GUET = 40;

#define TARVEL_NOM_DE_CLASSE(Nom) #Nom,
constexpr std::array<std::string_view, ClassesEntites::taille> NOMS_DES_CLASSES = {
    TARVEL_CLASSES_ENTITES(TARVEL_NOM_DE_CLASSE)};
#undef TARVEL_NOM_DE_CLASSE

std::string_view nom_de(Classe classe)
{
    // The position of the class's bit is the index of its name: a value of 4 gives 2, the third
    // name. The value must not be zero, which has no bit to find.
    return NOMS_DES_CLASSES[static_cast<std::size_t>(std::countr_zero(static_cast<std::uint32_t>(classe)))];
}

} // namespace

std::span<const std::string_view> noms_des_classes()
{
    return NOMS_DES_CLASSES;
}

std::string_view classe_faite(const Perso& perso)
{
    std::string_view nom;
    for (std::size_t rang = 0; rang < NOMS_DES_CLASSES.size(); ++rang) {
        if (perso.est(static_cast<Classe>(std::uint32_t{1} << rang))) {
            nom = NOMS_DES_CLASSES[rang];
        }
    }
    return nom;
}

messages::GrilleTerrain prairie(int cote)
{
    return {cote, cote, std::vector<std::int8_t>(static_cast<std::size_t>(cote * cote))};
}

Partie::Partie() = default;
Partie::~Partie() = default;

void Partie::lancer()
{
    // The seed and the port are read here, so a later change to either does not reach this game.
    _boucleSimulation = std::make_unique<EventLoop>(_horloge, graine);
    _hote = std::make_unique<MainJeu>(*_boucleSimulation, _protocole, port);
}

void Partie::construire()
{
    if (!_hote) {
        lancer();
    }
    if (!sauvegarde.empty()) {
        config["world"] = "saved";
    }
    vue.nourrir(fiches, terrain);
    protocole.messageJeuDemarrer.send({config, static_cast<int>(fiches.size()), sauvegarde});
    _horloge.settle();
}

void Partie::demarrer()
{
    construire();
    protocole.messageJeuReprendre.send();
    _horloge.settle();
}

void Partie::avancer(double duree)
{
    _horloge.settle();
    // 2500 ms is played as 1000, 1000 and 500, with a heartbeat before each slice. A duration of 0
    // skips the loop.
    for (double reste = duree; reste > 0; reste -= PERIODE_BATTEMENT) {
        protocole.messageJeuActualiser.send();
        _horloge.advance(std::min(reste, PERIODE_BATTEMENT));
    }
}

bool Partie::avancer_jusqu_a(const std::function<bool()>& fini, double limite)
{
    _horloge.settle();
    // The condition is tested before each step, so one that already holds costs no time.
    for (double ecoule = 0; ecoule < limite && !fini(); ecoule += PERIODE_GUET) {
        avancer(PERIODE_GUET);
    }
    return fini();
}

Bytes Partie::sauvegarder()
{
    // This list grows in place, so its size before the order tells a new save from an older one.
    const auto& fichiers = vue.recus(protocole.messageSauvegarde);
    const std::size_t avant = fichiers.size();
    protocole.messageJeuSauvegarder.send();
    _horloge.settle();
    return fichiers.size() > avant ? fichiers.back() : Bytes();
}

const fiches::Fiche& Partie::fiche(std::string_view id)
{
    const fiches::Fiche* trouvee = monde().donnees().trouver(id);
    if (!trouvee) {
        throw std::invalid_argument(fmt::format(
            "no record \"{}\" among the test's: add it to fiches_d_essai (tests/support/simulation/FichesDEssai.cpp)",
            id));
    }
    return *trouvee;
}

Perso& Partie::creer(std::string_view id, const Naissance& naissance, Classe classe)
{
    const fiches::Fiche& source = fiche(id);
    Perso* perso = persos().creer_perso(source, naissance);
    const std::string_view type = fiches::nom_du_type(source.type);
    if (!perso) {
        // A test that asks for no class in particular cannot tell which the type should make.
        const std::string faite = classe == Classe::Perso ? "its class" : fmt::format("a {}", nom_de(classe));
        throw std::invalid_argument(fmt::format("the factory makes nothing of the record \"{}\", of type \"{}\": give "
                                                "the type a case that makes {} in jeuModele/registre/Fabrique.cpp",
                                                id, type, faite));
    }
    // The public template casts to `T` with no check of its own and relies on this one.
    if (!perso->est(classe)) {
        throw std::invalid_argument(fmt::format(
            "the record \"{}\", of type \"{}\", makes a {} where the test wants a {}: give the record a type that "
            "makes one in tests/support/simulation/FichesDEssai.cpp, or the {} its case in "
            "jeuModele/registre/Fabrique.cpp",
            id, type, classe_faite(*perso), nom_de(classe), nom_de(classe)));
    }
    // Shared ownership keeps the returned reference valid after the registry lets the entity go.
    return *_gardes.emplace_back(share(*perso));
}

} // namespace tarvel::essais
