/*
 * Compiles the shaders that draw textured quads and sets their uniforms for each batch. Both kinds
 * share one source, and a preamble switches the colour filter code on or off. After linking, the
 * uniform locations are looked up once; use then makes the program current, binds the batch's page
 * and uploads the scales and, for the filtered kind, the matrices.
 */
#include "platform/graphics/QuadProgram.h"

#include "platform/graphics/TextureSource.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <array>
#include <string>

namespace platform {

namespace {

// Frame pixels count down from the top left, clip space up from the centre. In a frame 800 wide, x
// = 800 becomes 800 * 2 / 800 - 1 = 1, while y = 0 becomes 1 at the top. The weights are flat
// because a filter must not be blended between corners.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec4 scales; // xy: from frame pixels to clip space; zw: from page pixels to texture space
out vec2 uv;
out vec4 tint;
#if FILTERED
layout(location = 3) in float matrix;
uniform mat3 matrices[MAX_MATRICES];
flat out mat3 weights;
#endif

void main()
{
    gl_Position = vec4(position * scales.xy + vec2(-1.0, 1.0), 0.0, 1.0);
    uv = texel * scales.zw;
    tint = color;
#if FILTERED
    weights = matrices[int(matrix)];
#endif
})";

// The filter works on premultiplied colour, so a page with straight alpha is multiplied by its
// opacity first. The matrices arrive row by row but GLSL reads them as columns; with the vector on
// the left, each result is still the sum over one row of ColorMatrix.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform sampler2D page;
in vec2 uv;
in vec4 tint;
out vec4 result;
#if FILTERED
uniform float straightAlpha;
flat in mat3 weights;
#endif

void main()
{
    vec4 pixel = texture(page, uv);
#if FILTERED
    pixel.rgb *= mix(1.0, pixel.a, straightAlpha);
    pixel *= tint;
    result = vec4(pixel.rgb * weights, pixel.a);
#else
    result = pixel * tint;
#endif
})";

// Compile errors are not checked here, since they make the link fail and create tests that.
// Deleting the shader only marks it: it lives until the program it is attached to goes.
void attach_shader(GLuint program, GLenum stage, const std::string& preamble, const char* body)
{
    const GLuint shader = glCreateShader(stage);
    const std::array<const char*, 2> sources{preamble.c_str(), body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Result<std::unique_ptr<QuadProgram>> QuadProgram::create(Kind kind)
{
    // The version line has to come before everything else in the source. The :d writes the bool as
    // 1 or 0, which #if can evaluate.
    const std::string preamble = fmt::format("#version 300 es\n#define FILTERED {:d}\n#define MAX_MATRICES {}\n",
                                             kind == Kind::FILTERED, QuadQueue::MAX_MATRICES);
    const GLuint name = glCreateProgram();
    attach_shader(name, GL_VERTEX_SHADER, preamble, VERTEX_SHADER);
    attach_shader(name, GL_FRAGMENT_SHADER, preamble, FRAGMENT_SHADER);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
        glDeleteProgram(name);
        return Error{fmt::format("the graphics driver refused a shader: {}", reason.data())};
    }
    return std::unique_ptr<QuadProgram>(new QuadProgram(name));
}

// A uniform that the linked program lacks gets location -1.
QuadProgram::QuadProgram(unsigned name)
    : _name(name), _scalesUniform(glGetUniformLocation(name, "scales")),
      _matricesUniform(glGetUniformLocation(name, "matrices")),
      _straightAlphaUniform(glGetUniformLocation(name, "straightAlpha"))
{
}

QuadProgram::~QuadProgram()
{
    glDeleteProgram(_name);
}

void QuadProgram::use(const QuadQueue::Batch& batch, Vec2 frameSize) const
{
    const TexturePage& page = *batch.page;
    // Must come first, because the glUniform calls act on the program in use. The sampler is never
    // assigned and so reads texture unit 0, which has to be the active unit when the page is
    // bound.
    glUseProgram(_name);
    glBindTexture(GL_TEXTURE_2D, page.name);
    glUniform4f(_scalesUniform, static_cast<float>(2 / frameSize.x), static_cast<float>(-2 / frameSize.y),
                1 / static_cast<float>(page.width), 1 / static_cast<float>(page.height));
    // The plain program has no matrices, and its work ends here.
    if (_matricesUniform < 0)
        return;

    static constexpr std::array<ColorMatrix, 1> UNFILTERED{};
    // A batch without filters gets the identity matrix, so there is always a first element to
    // upload from.
    const std::span<const ColorMatrix> matrices =
        batch.matrices.empty() ? std::span<const ColorMatrix>(UNFILTERED) : batch.matrices;
    glUniformMatrix3fv(_matricesUniform, static_cast<GLsizei>(matrices.size()), GL_FALSE, matrices[0].weights.data());
    glUniform1f(_straightAlphaUniform, page.straightAlpha ? 1 : 0);
}

} // namespace platform
