#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/TextPanel.h"
#include "platform/core/Json.h"
#include "platform/core/Timer.h"
#include "tarvel/commun/Services.h"

#include <string>

namespace tarvel::ecrans {

/// The closing text of the campaign, typed out over a picture that covers the stage. A touch shows it whole; its button
/// then takes it away.
class Epilogue : public Control {
public:
    Epilogue(const commun::Services& services, std::string nomPerso, bool masculin);

private:
    void charger_texte();
    void commencer(const Json& textes);
    void afficher(std::size_t nbCaracteres);
    void toucher(const TouchEvent& evenement);
    void finir();
    void recadrer();

    const commun::Services& _services;
    std::string _nomPerso;
    bool _masculin;
    std::string _memoireTexte;
    std::shared_ptr<SkinShape> _secours;
    std::shared_ptr<Image> _fond;
    std::shared_ptr<TextPanel> _texte;
    std::shared_ptr<Button> _btQuitter;
    Timer _frappe;
};

} // namespace tarvel::ecrans
