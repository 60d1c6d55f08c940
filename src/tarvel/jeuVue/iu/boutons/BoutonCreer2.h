#pragma once

#include "tarvel/fiches/Travail.h"
#include "tarvel/jeuVue/iu/Legende.h"
#include "tarvel/jeuVue/iu/boutons/Bouton.h"
#include "tarvel/jeuVue/iu/boutons/LigneCout.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvel::jeuVue::iu {

/// Something that can be built or made: its picture, its costs and a help button. It is locked until its epoch has
/// come, and raises `ChargementEvent::COMPLETE` on a later turn, once its picture has arrived or failed. An option that
/// makes nothing shows its costs alone.
class BoutonCreer2 : public Bouton {
public:
    struct Offre {
        int no = 0;                   ///< Its place among the options of its producer.
        const fiches::Fiche* produit; ///< null for an option that only costs
        const fiches::Work& travail;
        int quantite = 0;
        int epoque = 0; ///< 0 leaves it to the product.
    };

    /// `commerce` puts the cost on the left and the product on the right.
    BoutonCreer2(const Contexte& contexte, const Offre& offre, Texture texture, bool commerce);

    void actualiser_epoque(int noEpoque);
    void actualiser_cout(std::string_view idStock, int stock, bool caracteristique);

    const int no;
    const std::string id;
    const int epoque;

private:
    void charger_image(const fiches::Fiche& produit);
    void charger_texture_compressee(const fiches::Fiche& produit);
    void finir(Texture image, double echelle);
    void afficher_quantite(int quantite);
    void afficher_couts(const Offre& offre);
    std::shared_ptr<TextField> afficher_cout(const std::string& idCout, int montant, int rangDepuisLeBas, int nbLignes);
    std::shared_ptr<TextField> afficher_prix(const std::string& idCout, int montant);

    bool _commerce;
    /// The room that the costs leave to the picture.
    Rect _zoneImage;
    std::shared_ptr<AvecLegende<Image>> _icone;
    std::vector<LigneCout> _lignesCout;
};

} // namespace tarvel::jeuVue::iu
