#include "tarvel/jeuVue/terrain/Terrain.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/files/Files.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/terrain/DessinCarte.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue {

namespace {

Result<Bitmap> lire_image(const Folder& dossier, const std::string& fichier)
{
    const Result<Bytes> contenu = dossier.read(fichier);
    return contenu ? Bitmap::decode(*contenu) : contenu.error();
}

std::string chemin_du_masque(std::string fichierCarte)
{
    const std::size_t separateur = fichierCarte.rfind('/');
    return fichierCarte.insert(separateur == std::string::npos ? 0 : separateur + 1, "masks/");
}

Result<std::string> fichier_de_la_carte(const commun::Services& services, const Json& config)
{
    if (services.sauvegardes.mode.campagne)
        return json::text(json::get(config, "land"), "map");
    const std::string nom = json::text(json::get(services.sauvegardes.partie.data, "land"), "map");
    return Carte::choisir_carte(services.files.application, nom, json::get(config, "towns").size(),
                                services.loop.random());
}

} // namespace

Result<std::shared_ptr<Terrain>> Terrain::charger(const commun::Services& services, const Json& config)
{
    const Carte::Terrains terrains = services.chargement.donneesTerrains;
    if (const std::string monde = json::text(config, "world"); !monde.empty()) {
        Result<messages::GrilleTerrain> grille = services.sauvegardes.mondes.charger_carte(monde);
        Result<Carte> carte = grille ? Carte::depuis_donnees(*std::move(grille), terrains) : grille.error();
        if (!carte)
            return carte.error();
        return std::make_shared<Terrain>(services, *std::move(carte));
    }

    const Result<std::string> fichier = fichier_de_la_carte(services, config);
    if (!fichier)
        return fichier.error();
    Result<Carte> carte = Carte::depuis_fichier(services.files.application, *fichier, terrains, services.loop.random());
    if (!carte)
        return carte.error();
    return std::make_shared<Terrain>(services, *std::move(carte), *fichier);
}

Terrain::Terrain(const commun::Services& services, Carte carte, std::string fichierCarte)
    : _services(services), _carte(std::move(carte)), _fichierCarte(std::move(fichierCarte))
{
    const int cote = DessinCarte::cote_des_cases(services.graphismes.qualiteTerrain);
    set_scale(static_cast<double>(Carte::LARGEUR_CASE) / cote);
    set_blend_mode(BlendMode::NONE);

    const Rect tout{0, 0, 1.0 * _carte.nbCasesLargeur() * cote, 1.0 * _carte.nbCasesHauteur() * cote};
    for (int x = 0; x < tout.width; x += TAILLE_LIMITE) {
        for (int y = 0; y < tout.height; y += TAILLE_LIMITE)
            _morceaux.push_back(tout.intersection({1.0 * x, 1.0 * y, TAILLE_LIMITE, TAILLE_LIMITE}));
    }
    _horloge = [&loop = services.loop] { return loop.now(); };
    services.loop.on(FrameEvent::FRAME, *this, &Terrain::dessiner_tranches);
}

Terrain::~Terrain() = default;

void Terrain::preparer_dessin()
{
    const Folder& dossier = _services.files.application;
    Result<Bitmap> masque = _fichierCarte.empty() ? Bitmap() : lire_image(dossier, chemin_du_masque(_fichierCarte));
    const auto source = [&dossier](const std::string& fichier) {
        Result<Bitmap> image = lire_image(dossier, fichier);
        if (image)
            return *std::move(image);
        log::warn("Ground picture {}: {}", fichier, image.error().message);
        return Bitmap();
    };
    _dessin =
        std::make_unique<DessinCarte>(_carte, _services.chargement.donneesTerrains, _services.graphismes.qualiteTerrain,
                                      source, masque ? *std::move(masque) : Bitmap(), _services.loop.random());
}

void Terrain::dessiner_tranches()
{
    const double debut = _horloge();
    if (!_dessin)
        preparer_dessin();
    while (!dessine() && _horloge() - debut < TEMPS_PAR_IMAGE)
        dessiner_tranche();
    if (dessine()) {
        _services.loop.off(FrameEvent::FRAME, *this);
        _dessin.reset();
    }
}

void Terrain::dessiner_tranche()
{
    const Rect zone = _morceaux.front();
    const int hauteur = to_int(zone.height);
    if (!_texture) {
        _texture = Texture::in_parts(to_int(zone.width), hauteur);
        _vue = add<Image>().get();
        _vue->set_position(zone.position());
    }
    // Each band is a picture of its own rows, which goes to the device with the next drawing and shows from then on.
    const int lignes = std::min(LIGNES_PAR_TRANCHE, hauteur - _lignesPeintes);
    _texture.replace_part(
        0, _lignesPeintes,
        _dessin->dessiner(to_int(zone.x), to_int(zone.y) + _lignesPeintes, to_int(zone.width), lignes));
    _lignesPeintes += lignes;
    _vue->set_texture(_texture.region({0, 0, zone.width, 1.0 * _lignesPeintes}));
    if (_lignesPeintes < hauteur)
        return;

    _texture = {};
    _vue = nullptr;
    _morceaux.pop_front();
    _lignesPeintes = 0;
}

} // namespace tarvel::jeuVue
