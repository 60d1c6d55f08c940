/*
 * Keeps the header fields private and rewrites them through `actualiser`, one message at a time.
 * The two lists are public because scores do not pass through that method: they are updated on the
 * lists themselves.
 */
#pragma once

#include "tarvel/jeuVue/iu/fenetres/Fenetre.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/ListeScores.h"
#include "tarvel/messages/MessagesInfos.h"

#include <memory>

namespace tarvel::jeuVue::iu {

/// The window that describes the hero: a header, then the characteristics and the skills.
class FeuilleDePersonnage : public Fenetre {
public:
    FeuilleDePersonnage(const Contexte& contexte, Container& conteneur, Texture fond);

    void actualiser(const messages::MessageJoueurDonnees& infos);

    // Both names are aliases of `ListeScores`, so the compiler will not notice if the two are
    // swapped.
    std::shared_ptr<ListeCaracteristiques> listeCaracteristiques;
    std::shared_ptr<ListeCompetences> listeCompetences;

private:
    // `colonne` and `nbColonnes` count column widths and may be fractions; `ligne` counts header
    // rows from 0.
    std::shared_ptr<TextField> ajouter_texte(double colonne, int ligne, double nbColonnes, HAlign alignement,
                                             bool gras = true);
    std::shared_ptr<ListeScores> ajouter_colonne(int colonne, std::string_view cleTitre,
                                                 const commun::TablesDonnees::Liste& fiches);
    // Writes the translated label of `cle`, a space, then the value.
    void ecrire(TextField& champ, std::string_view cle, const std::string& valeur) const;
    void afficher_race(const std::string& id);
    void afficher_attaque(const std::string& attaque);

    std::shared_ptr<TextField> _texteNiveau;
    std::shared_ptr<TextField> _texteRace;
    std::shared_ptr<TextField> _texteSexe;
    std::shared_ptr<TextField> _texteAttaque;
    std::shared_ptr<TextField> _texteDefense;
    std::shared_ptr<TextField> _texteVitesse;
};

} // namespace tarvel::jeuVue::iu
