/*
 * Walks a JSON record with light cursors, each holding a pointer to its value, the dotted path of
 * its key and a pointer to the caller's fault text. Indexing or listing a cursor makes children
 * that share this fault text, and the typed readers convert the value or report through `exiger`.
 * Nothing is thrown for a bad value, so callers must look at the fault text once they have
 * finished reading. The JSON and the fault text must outlive the cursors.
 */
#include "tarvel/fiches/Lecteur.h"

#include <fmt/format.h>

#include <utility>

namespace tarvel::fiches {

namespace {

constexpr int BLANC = 0xFFFFFF;

/// Saves and buffer records count a text's bytes in 16 bits.
constexpr std::size_t OCTETS_MAX = 65535;

} // namespace

Lecteur::Lecteur(const platform::Json& racine, std::string& faute) : Lecteur(&racine, "", &faute) {}

Lecteur::Lecteur(const platform::Json* valeur, std::string cle, std::string* faute)
    : _valeur(valeur), _cle(std::move(cle)), _faute(faute)
{
}

Lecteur Lecteur::enfant(const platform::Json* valeur, std::string_view cle) const
{
    return {valeur, _cle.empty() ? std::string(cle) : fmt::format("{}.{}", _cle, cle), _faute};
}

Lecteur Lecteur::operator[](std::string_view cle) const
{
    if (!est_objet()) {
        // Indexing an absent value is no fault, so `l["created"]["move"]` works without `created`;
        // a written 5 in its place is one.
        exiger(!present(), "must be an object");
        return enfant(nullptr, cle);
    }
    const auto membre = _valeur->find(cle);
    return enfant(membre != _valeur->end() ? &*membre : nullptr, cle);
}

bool Lecteur::present() const
{
    if (!ecrit()) {
        return false;
    }
    if (_valeur->is_boolean()) {
        return _valeur->get<bool>();
    }
    if (est_nombre()) {
        return _valeur->get<double>() != 0;
    }
    // Objects and lists count as present even when empty.
    return !est_texte() || !_valeur->get_ref<const std::string&>().empty();
}

bool Lecteur::ecrit() const
{
    return _valeur && !_valeur->is_null();
}

bool Lecteur::est_objet() const
{
    return _valeur && _valeur->is_object();
}

bool Lecteur::est_texte() const
{
    return _valeur && _valeur->is_string();
}

bool Lecteur::est_nombre() const
{
    return _valeur && _valeur->is_number();
}

double Lecteur::reel(double minimum, double maximum) const
{
    if (!est_nombre()) {
        // `false` and "" read as 0 without a fault, while `true` and "5" are refused.
        exiger(!present(), "must be a number");
        return 0;
    }
    const double nombre = _valeur->get<double>();
    if (nombre >= minimum && nombre <= maximum) {
        return nombre;
    }
    exiger(false, fmt::format("must lie between {} and {}", minimum, maximum));
    return 0;
}

int Lecteur::entier(double minimum, double maximum) const
{
    // The bounds are checked before the fraction is cut: 2.9 gives 2, but 0.5 with a minimum of 1
    // is refused.
    return static_cast<int>(reel(minimum, maximum));
}

int Lecteur::couleur() const
{
    return entier(0, BLANC);
}

std::string Lecteur::texte() const
{
    if (!est_texte()) {
        exiger(!present(), "must be a text");
        return {};
    }
    std::string resultat = _valeur->get<std::string>();
    exiger(resultat.size() <= OCTETS_MAX, "is too long");
    return resultat;
}

std::vector<std::string> Lecteur::textes() const
{
    // An empty text goes on to `liste`, where it counts as absent and gives no element.
    if (est_texte() && present()) {
        return {texte()};
    }
    return liste(&Lecteur::texte);
}

Texte Lecteur::traduit() const
{
    Texte resultat;
    if (est_texte() && present()) {
        resultat.langues.emplace_back("", texte());
    } else {
        resultat.langues = table(&Lecteur::texte);
    }
    return resultat;
}

Paroles Lecteur::paroles() const
{
    return {table([](const Lecteur& langue) {
        return Paroles::Repliques{langue["D"].textes(), langue["M"].textes(), langue["F"].textes()};
    })};
}

Formule Lecteur::formule() const
{
    // A factor multiplies a score of a few hundred, and the product is then added to others.
    constexpr double FACTEUR_MAX = 10'000;
    return table([](const Lecteur& facteur) { return facteur.reel(-FACTEUR_MAX, FACTEUR_MAX); });
}

Montant Lecteur::montant() const
{
    // An empty object gives an empty formula, which `est_formule` then takes for the plain number
    // 0.
    return est_objet() ? Montant{0, formule()} : Montant{reel(), {}};
}

Quantites Lecteur::quantites(double minimum, double maximum) const
{
    return table([=](const Lecteur& quantite) {
        // Stricter than `entier` alone, which would read a null entry as 0. A written 0 is still a
        // number, so a minimum of 1 refuses it.
        quantite.exiger(quantite.est_nombre(), "must be a number");
        return quantite.entier(minimum, maximum);
    });
}

std::vector<Lecteur> Lecteur::elements() const
{
    std::vector<Lecteur> resultat;
    if (!_valeur || !_valeur->is_array()) {
        exiger(!present(), "must be a list");
        return resultat;
    }
    for (const platform::Json& element : *_valeur) {
        // The size before the insertion is the element's index, giving paths such as
        // "upgrade.0.time".
        resultat.push_back(enfant(&element, std::to_string(resultat.size())));
    }
    return resultat;
}

Table<Lecteur> Lecteur::membres() const
{
    Table<Lecteur> resultat;
    if (!est_objet()) {
        exiger(!present(), "must be an object");
        return resultat;
    }
    for (auto membre = _valeur->begin(); membre != _valeur->end(); ++membre) {
        resultat.emplace_back(membre.key(), enfant(&*membre, membre.key()));
    }
    return resultat;
}

void Lecteur::exiger(bool condition, std::string_view raison) const
{
    if (!condition && _faute->empty()) {
        *_faute = _cle.empty() ? fmt::format("a record {}", raison) : fmt::format("key \"{}\" {}", _cle, raison);
    }
}

} // namespace tarvel::fiches
