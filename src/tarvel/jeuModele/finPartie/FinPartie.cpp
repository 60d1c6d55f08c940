#include "tarvel/jeuModele/finPartie/FinPartie.h"

#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/vagues/Vagues.h"

namespace tarvel::jeuModele {

namespace {

/// Whether the table holds a living `Classe` on that side, or on any other when `allie` is false.
template <typename Classe, typename Table>
bool survit(const Table& table, int equipe, bool allie)
{
    for (const Vivant& perso : table) {
        if ((perso.equipe == equipe) == allie && perso.est<Classe>() && perso.vivant()) {
            return true;
        }
    }
    return false;
}

/// A side holds out while it has such people, or a building that can bring forth more.
template <typename Gens>
bool resiste(const Persos& persos, bool allie)
{
    const int equipe = persos.joueur->equipe;
    return survit<Vivant>(persos.batimentResurrection, equipe, allie) ||
           survit<Vivant>(persos.donjons, equipe, allie) || survit<Gens>(persos.combattants, equipe, allie);
}

} // namespace

bool FinPartie::verifier_gagne() const
{
    return !(_vagues && _vagues->enCours()) && !resiste<Combattant>(_persos, false);
}

bool FinPartie::verifier_perdu() const
{
    return perduSiJoueurMort ? !_persos.joueur->vivant() : !resiste<Artisan>(_persos, true);
}

} // namespace tarvel::jeuModele
