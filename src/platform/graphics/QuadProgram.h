#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Result.h"
#include "platform/graphics/QuadQueue.h"

#include <memory>

namespace platform {

/// The shaders that draw a batch of quads.
class QuadProgram {
public:
    enum class Kind {
        /// One texture read and one multiplication: what nearly every frame uses.
        PLAIN,
        /// Adds colour matrices and straight alpha.
        FILTERED,
    };

    /// Where the shaders expect the fields of a vertex.
    enum Attribute : unsigned { POSITION, TEXEL, COLOR, MATRIX };

    static Result<std::unique_ptr<QuadProgram>> create(Kind kind);

    QuadProgram(const QuadProgram&) = delete;
    QuadProgram& operator=(const QuadProgram&) = delete;
    ~QuadProgram();

    void use(const QuadQueue::Batch& batch, Vec2 frameSize) const;

private:
    explicit QuadProgram(unsigned name);

    unsigned _name;
    int _scalesUniform;
    int _matricesUniform;
    int _straightAlphaUniform;
};

} // namespace platform
