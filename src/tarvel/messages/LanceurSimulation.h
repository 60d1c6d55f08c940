#pragma once

#include <functional>
#include <memory>

namespace platform {
class Worker;
}

namespace tarvel::messages {

struct Protocole;

/// Starts a simulation thread that speaks the given protocol. The shell hands one to the game view, which therefore
/// knows nothing of the simulation but its messages. Destroying the worker ends the thread.
using LanceurSimulation = std::function<std::unique_ptr<platform::Worker>(std::shared_ptr<Protocole>)>;

} // namespace tarvel::messages
