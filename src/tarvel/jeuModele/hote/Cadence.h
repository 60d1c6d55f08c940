#pragma once

namespace tarvel::jeuModele {

/// The length of a simulation frame, in milliseconds. It is that of a walking step: each positions block then holds one
/// step of every walker, and the view, which spreads a move over the time between two blocks, shows steady motion.
constexpr double PERIODE_IMAGE = 80;

} // namespace tarvel::jeuModele
