#include "support/simulation/Partie.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace tarvel::essais {

using namespace jeuModele;

namespace {

constexpr double PERIODE_BATTEMENT = 1000;
constexpr double PERIODE_GUET = 40;

[[noreturn]] void abandonner(std::string_view id)
{
    log::error("\"{}\" is not the record that the test takes it for", id);
    std::abort();
}

} // namespace

messages::GrilleTerrain prairie(int cote)
{
    return {cote, cote, std::vector<std::int8_t>(static_cast<std::size_t>(cote * cote))};
}

Partie::Partie() = default;
Partie::~Partie() = default;

void Partie::lancer()
{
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
    for (double reste = duree; reste > 0; reste -= PERIODE_BATTEMENT) {
        protocole.messageJeuActualiser.send();
        _horloge.advance(std::min(reste, PERIODE_BATTEMENT));
    }
}

bool Partie::avancer_jusqu_a(const std::function<bool()>& fini, double limite)
{
    _horloge.settle();
    for (double ecoule = 0; ecoule < limite && !fini(); ecoule += PERIODE_GUET) {
        avancer(PERIODE_GUET);
    }
    return fini();
}

Bytes Partie::sauvegarder()
{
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
        abandonner(id);
    }
    return *trouvee;
}

Perso& Partie::creer(std::string_view id, const Naissance& naissance, Classe classe)
{
    Perso* perso = persos().creer_perso(fiche(id), naissance);
    if (!perso || !perso->est(classe)) {
        abandonner(id);
    }
    return *_gardes.emplace_back(share(*perso));
}

} // namespace tarvel::essais
