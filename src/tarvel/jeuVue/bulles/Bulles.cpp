#include "tarvel/jeuVue/bulles/Bulles.h"

#include "tarvel/jeuVue/bulles/Bulle.h"
#include "tarvel/jeuVue/persos/Perso.h"

namespace tarvel::jeuVue {

void Bulles::actualiser_texte(int id, const std::string& texte, const Perso* perso)
{
    if (!perso) {
        _memoireBulles[id] = texte;
        return;
    }
    std::shared_ptr<Bulle>& bulle = _bulles[id];
    if (!bulle) {
        bulle = std::make_shared<Bulle>(_services);
        bulle->on(Bulle::EFFACER, *this, [this, id] { effacer(id); });
    }
    bulle->definir_texte(texte);
    actualiser_position(*perso);
}

void Bulles::verifier_texte(const Perso& perso)
{
    if (const auto memoire = _memoireBulles.extract(perso.id); memoire && !memoire.mapped().empty())
        actualiser_texte(perso.id, memoire.mapped(), &perso);
}

void Bulles::actualiser_position(const Perso& perso)
{
    if (const auto bulle = _bulles.find(perso.id); bulle != _bulles.end()) {
        bulle->second->placer_sur(perso);
        placer(bulle->second, perso.y());
    }
}

void Bulles::actualiser_visible(int id, bool visible)
{
    if (const auto bulle = _bulles.find(id); bulle != _bulles.end())
        bulle->second->set_visible(visible);
}

void Bulles::effacer(int id)
{
    _memoireBulles.erase(id);
    if (const auto bulle = _bulles.extract(id))
        bulle.mapped()->remove_from_parent();
}

} // namespace tarvel::jeuVue
