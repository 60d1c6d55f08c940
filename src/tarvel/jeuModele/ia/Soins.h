#pragma once

#include <string_view>

namespace tarvel::jeuModele {

class Artisan;
class Catalogues;
class Monde;

/// How a townsperson keeps its gauges up: with what it carries first, then with what the land gives.
class Soins {
public:
    Soins(Monde& monde, Artisan& artisan);

    /// Sees to every gauge but the life that is at most that full. False when one of them has become the work of the
    /// moment.
    bool recuperer_caracteristiques(double seuil);

    /// Uses one item that restores the gauge or, without any, eats as much as it takes.
    void recuperer_caracteristiquePrimaire(std::string_view carac);

    /// Goes for a land resource that restores the gauge.
    void trouver_ressource_procheCarac(std::string_view carac, bool ignorerDanger = true);

    /// Makes a remedy for the gauge the item project, unless that is a remedy already.
    void prevoir_remede(std::string_view carac);

private:
    Monde& _monde;
    const Catalogues& _catalogues;
    Artisan& _artisan;
};

} // namespace tarvel::jeuModele
