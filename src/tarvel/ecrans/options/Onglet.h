#pragma once

#include "platform/controls/List.h"
#include "platform/core/Json.h"
#include "tarvel/commun/Services.h"

#include <string>
#include <string_view>

namespace tarvel::ecrans {

/// One tab of the settings window. It fills its controls from the settings record when it is made, and touches the
/// record only in `enregistrer`.
class Onglet : public Control {
public:
    /// In the tab's own units: the window shows it smaller.
    static constexpr Vec2 TAILLE{1040, 400};
    static constexpr double HAUTEUR_LIGNE = 76;

    explicit Onglet(const commun::Services& services);

    /// Stores what the controls show, and applies what takes effect at once.
    virtual void enregistrer() = 0;

protected:
    const commun::Services& services() const { return _services; }
    Json& options() const;
    std::string texte(std::string_view cle) const;
    void avertir(std::string_view cle) const;

    /// A row with the text `cle` and a new control, under those made so far.
    template <class Controle, class... Arguments>
    std::shared_ptr<Controle> ajouter_ligne(std::string_view cle, Arguments&&... arguments)
    {
        auto controle = std::make_shared<Controle>(theme(), std::forward<Arguments>(arguments)...);
        _liste->add_field(texte(cle) + " : ", controle);
        _liste->set_height(_liste->count() * HAUTEUR_LIGNE);
        return controle;
    }

    /// What the rows leave free.
    Rect reste() const { return Rect::from_edges(0, _liste->height(), TAILLE.x, TAILLE.y); }

private:
    const commun::Services& _services;
    std::shared_ptr<List> _liste;
};

} // namespace tarvel::ecrans
