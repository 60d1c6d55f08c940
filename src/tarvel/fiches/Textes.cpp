/*
 * Looks texts and lines up by language code; a single text falls back on the empty code, while
 * spoken lines have no fallback and come back empty for an unknown language.
 */
#include "tarvel/fiches/Textes.h"

namespace tarvel::fiches {

const std::string& Texte::en(std::string_view langue) const
{
    // Static because it is returned by reference and must outlive the call.
    static const std::string AUCUN;
    const std::string* texte = trouver(langues, langue);
    if (!texte) {
        texte = trouver(langues, "");
    }
    return texte ? *texte : AUCUN;
}

std::vector<std::string> Paroles::lignes(std::string_view langue, bool feminin) const
{
    const Repliques* repliques = trouver(langues, langue);
    if (!repliques) {
        return {};
    }
    std::vector<std::string> resultat = repliques->communes;
    const std::vector<std::string>& propres = feminin ? repliques->feminines : repliques->masculines;
    resultat.insert(resultat.end(), propres.begin(), propres.end());
    return resultat;
}

} // namespace tarvel::fiches
