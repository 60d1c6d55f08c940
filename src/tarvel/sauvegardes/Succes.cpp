/*
 * Reads and writes the achievements as a few bytes, saving only on a real change.
 */
#include "tarvel/sauvegardes/Succes.h"

namespace tarvel::sauvegardes {

void Succes::charger()
{
    const Result<Bytes> fichier = _stockage.read(NOM_FICHIER);
    // Without a readable file the flag keeps its value, false at first.
    if (!fichier)
        return;
    ByteReader octets(*fichier);
    // The count comes first: at 0, no flag is read.
    _campagneTerminee = octets.read_i8() >= 1 && octets.read_bool();
}

void Succes::definir_campagneTerminee(bool terminee)
{
    if (terminee == _campagneTerminee)
        return;
    _campagneTerminee = terminee;
    sauver();
}

void Succes::sauver()
{
    ByteWriter octets;
    octets.write_i8(NOMBRE_SUCCES);
    octets.write_bool(_campagneTerminee);
    _stockage.write(NOM_FICHIER, octets.take());
}

} // namespace tarvel::sauvegardes
