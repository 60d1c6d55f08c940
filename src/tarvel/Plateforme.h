#pragma once

namespace platform {
}

/// The platform layer is the game's vocabulary: its names are used unqualified everywhere inside `tarvel`.
namespace tarvel {
using namespace platform;
}
